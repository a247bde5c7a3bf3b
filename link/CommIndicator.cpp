#include "link/CommIndicator.h"

#include "controls/Units.h"
#include "link/TrafficLog.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTimer>

namespace {

constexpr int ClientWidthTwips = 2625;
constexpr int ClientHeightTwips = 9930;

QSize designSize()
{
    return {units::twipsToPixels(ClientWidthTwips), units::twipsToPixels(ClientHeightTwips)};
}

} // namespace

CommIndicator::CommIndicator(QWidget *parent)
    : QWidget(parent, Qt::Tool)
    , m_text(new QPlainTextEdit(this))
    , m_timer(new QTimer(this))
{
    setWindowTitle(QStringLiteral("Double-click the empty display can be stretched or wide"));
    resize(designSize());

    m_text->setObjectName(QStringLiteral("Text1"));
    m_text->setReadOnly(true);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->viewport()->installEventFilter(this);

    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(RefreshMs);
    connect(m_timer, &QTimer::timeout, this, &CommIndicator::refresh);
}

CommIndicator::~CommIndicator()
{
    if (m_loaded)
        unload();
}

void CommIndicator::showMonitor()
{
    show();
    raise();
    activateWindow();
}

void CommIndicator::refresh()
{
    QString &log = trafficlog::text();
    if (log.size() == m_shownLength)
        return;
    // Past the limit the lines go with the rest of the log.
    if (log.size() > LogLimit)
        log.clear();
    m_text->setPlainText(log);
    // Caret to the end, so the box scrolls to the newest line.
    m_text->moveCursor(QTextCursor::End);
    m_shownLength = int(log.size());
}

void CommIndicator::showEvent(QShowEvent *event)
{
    if (!m_loaded)
        load();
    QWidget::showEvent(event);
}

void CommIndicator::closeEvent(QCloseEvent *event)
{
    if (m_loaded)
        unload();
    QWidget::closeEvent(event);
}

void CommIndicator::resizeEvent(QResizeEvent *event)
{
    // The box fills the client area; the window's size never leaves it a
    // negative extent here, unlike a rule on the outer size.
    m_text->setGeometry(0, 0, width(), height());
    QWidget::resizeEvent(event);
}

bool CommIndicator::eventFilter(QObject *watched, QEvent *event)
{
    // A double-click clears the log; the box follows at the next refresh.
    if (watched == m_text->viewport() && event->type() == QEvent::MouseButtonDblClick)
        trafficlog::text().clear();
    return QWidget::eventFilter(watched, event);
}

// Each opening loads the window afresh, at its design size whatever size
// the operator dragged it to before.
void CommIndicator::load()
{
    m_loaded = true;
    resize(designSize());
    m_text->clear();
    trafficlog::enabled() = true;
    m_timer->start();
}

void CommIndicator::unload()
{
    m_loaded = false;
    m_timer->stop();
    trafficlog::enabled() = false;
}
