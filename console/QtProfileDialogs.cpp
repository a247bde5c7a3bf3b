#include "console/QtProfileDialogs.h"

#include <QCoreApplication>
#include <QFileDialog>

const QString QtProfileDialogs::FilterText = QStringLiteral("Sound Profile (*.Tamberlock)");
const QString QtProfileDialogs::OpenTitle = QStringLiteral("View profile");
const QString QtProfileDialogs::SaveTitle = QStringLiteral("Save profile");

QtProfileDialogs::QtProfileDialogs(QWidget *owner)
    : m_owner(owner)
{
}

QString QtProfileDialogs::OpenProfileDialog()
{
    return run(false);
}

QString QtProfileDialogs::SaveProfileDialog()
{
    return run(true);
}

void QtProfileDialogs::prepare(QFileDialog &dialog, bool save)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setWindowTitle(save ? SaveTitle : OpenTitle);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // The open dialog returns names that do not exist; the import skips them.
    dialog.setFileMode(QFileDialog::AnyFile);
    // Without CaseSensitive the filter matches any letter case, as the
    // profile extension does everywhere else.
    dialog.setFilter(QDir::AllEntries | QDir::AllDirs | QDir::NoDotAndDotDot);
    dialog.setNameFilter(FilterText);
    dialog.setDirectory(QCoreApplication::applicationDirPath());
}

QString QtProfileDialogs::run(bool save)
{
    QFileDialog dialog(m_owner);
    prepare(dialog, save);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.front();
}
