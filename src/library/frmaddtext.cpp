#include "frmaddtext.h"

#include "controls/button/tavibutton.h"
#include "library/kindpanel.h"
#include "library/typedtext.h"
#include "look/commandbutton.h"
#include "platform/prompter.h"
#include "platform/twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>

FrmAddText::FrmAddText(Prompter &prompter, KindPanel &panel, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_prompter(prompter)
    , m_panel(panel)
{
    setObjectName(QStringLiteral("frmAddText"));
    setWindowTitle(QStringLiteral("Add a message"));
    // Modal to the window it is opened over, not to the whole program: the notification icon
    // and its menu keep answering while it is open.
    setWindowModality(Qt::WindowModal);
    setFixedSize(twipsToPixels(5550), twipsToPixels(2895));

    auto *label1 =
        new QLabel(QStringLiteral("To include your desired sentence, type its text in the "
                                  "following field and then click on the \"Add\" button."),
                   this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setTextFormat(Qt::PlainText);
    label1->setWordWrap(true);
    label1->setGeometry(twipsRect(120, 120, 5295, 495));
    auto *label2 = new QLabel(QStringLiteral("Message:"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setTextFormat(Qt::PlainText);
    label2->setGeometry(twipsRect(120, 600, 5295, 255));

    txtNewDir = new QPlainTextEdit(this);
    txtNewDir->setObjectName(QStringLiteral("txtNewDir"));
    txtNewDir->setGeometry(twipsRect(120, 840, 5295, 1215));
    txtNewDir->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtNewDir->setTabChangesFocus(true);
    label2->setBuddy(txtNewDir);
    cmdCancel =
        placeCommandButton(this, QStringLiteral("cmdCancel"), QStringLiteral("   Cancel   "),
                           CommandIcon::Cancel, 1, twipsRect(2520, 2280, 1335, 495));
    cmdNewDir = placeCommandButton(this, QStringLiteral("cmdNewDir"), QStringLiteral("   Add   "),
                                   CommandIcon::Add, 1, twipsRect(4080, 2280, 1335, 495));
    setTabOrder(txtNewDir, cmdNewDir);
    setTabOrder(cmdNewDir, cmdCancel);
    txtNewDir->setFocus();

    // Escape closes the dialog as Cancel does (QDialog's own handling of the key).
    connect(cmdCancel, &TaviButton::Click, this, &QDialog::reject);
    connect(cmdNewDir, &TaviButton::Click, this, &FrmAddText::cmdNewDirClick);
    // The box is several lines high and Enter starts a new line in it; Ctrl+Enter adds.
    txtNewDir->installEventFilter(this);
    cmdNewDir->setToolTip(QStringLiteral("Ctrl+Enter"));
}

bool FrmAddText::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtNewDir && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & Qt::ControlModifier)) {
            cmdNewDirClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FrmAddText::backToTheMessage()
{
    txtNewDir->setFocus();
    txtNewDir->selectAll();
}

void FrmAddText::cmdNewDirClick()
{
    const QString message = TypedText::messageText(txtNewDir->toPlainText());
    txtNewDir->setPlainText(message);
    if (message.isEmpty()) {
        m_prompter.tell(Prompter::Icon::Exclamation, QStringLiteral("Sunveil"),
                        QStringLiteral("Please Enter a Message."));
        backToTheMessage();
        return;
    }
    // When nothing could be written the dialog stays open with the text, so it is not lost.
    if (!m_panel.addMessage(message)) {
        backToTheMessage();
        return;
    }
    txtNewDir->clear();
    accept();
}
