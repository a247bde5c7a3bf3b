#pragma once

#include <QByteArray>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

// Answers the modal dialogs that a test expects, as a person would: each
// answer goes to the first dialog of its class that is the active modal
// window and takes input, in the order in which the answers were given, from
// the event loop that the dialog runs. An answer runs queued, never inside
// the poll, so a dialog that it opens in turn is answered as well. An answer
// still unused when this object goes fails the test; a dialog that no answer
// closes is left to the ModalGuard.
class QFileDialog;

class ModalAnswers : public QObject
{
public:
    static constexpr int PollInterval = 10;

    using Answer = std::function<void(QWidget *)>;

    ModalAnswers();
    ~ModalAnswers() override;

    void whenOpen(const char *className, Answer answer);
    template <typename T>
    void whenOpen(std::function<void(T *)> answer)
    {
        whenOpen(T::staticMetaObject.className(),
                 [answer = std::move(answer)](QWidget *widget) { answer(static_cast<T *>(widget)); });
    }

    // The next file dialog: types the path into its name box and presses its
    // Open or Save button.
    void chooseFile(const QString &path);
    // What chooseFile does to an open file dialog; one that cannot take the
    // path fails the test and is rejected.
    static void typeAndAccept(QFileDialog *dialog, const QString &path);
    // The next message box: presses one of its buttons.
    void press(QMessageBox::StandardButton button);

    // Answers given that have not found their dialog yet.
    int pending() const { return int(m_expected.size()); }

private:
    struct Expected
    {
        QByteArray className;
        Answer answer;
    };

    void poll();

    std::deque<Expected> m_expected;
    // The dialog whose answer is queued; it is not answered twice.
    QPointer<QWidget> m_answering;
    QTimer m_poll;
};
