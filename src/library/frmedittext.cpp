#include "frmedittext.h"
#include "look/placedlabel.h"

#include "controls/button/tavibutton.h"
#include "library/libraryfiles.h"
#include "library/libraryfolders.h"
#include "library/librarypaths.h"
#include "library/messagelist.h"
#include "library/refusals.h"
#include "library/sortedlist.h"
#include "library/typedtext.h"
#include "look/commandbutton.h"
#include "platform/failure.h"
#include "platform/filesystem.h"
#include "platform/prompter.h"
#include "platform/sunveilerror.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace {

QListWidget *makeList(QWidget *parent, const QString &name, QRect place)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(name);
    list->setGeometry(place);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

// A category entry shows its name as the user reads it and keeps the folder's own name.
constexpr int CategoryNameRole = Qt::UserRole;

} // namespace

FrmEditText::FrmEditText(const AppContext &context, std::function<void()> refreshMain,
                         QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint)
    , m_context(context)
    , m_refreshMain(std::move(refreshMain))
{
    setObjectName(QStringLiteral("frmEditText"));
    setWindowTitle(QStringLiteral("Sunveil - Edit message"));
    // Modal to the window it is opened over, not to the whole program: the notification icon
    // and its menu keep answering while it is open.
    setWindowModality(Qt::WindowModal);
    setFixedSize(twipsToPixels(9615), twipsToPixels(4815));

    lstDir = new QComboBox(this);
    lstDir->setObjectName(QStringLiteral("lstDir"));
    lstDir->setGeometry(twipsRect(120, 120, 3255, 315));
    // No label stands beside the lists: their names are said for assistive technology. A box
    // of choices is named by a label (on Linux a screen reader takes its name from the label it
    // is tied to, and reads the box's own name as the choice shown): one that is never shown.
    lstDir->setAccessibleName(QStringLiteral("Message kind"));
    auto *kindLabel = new QLabel(QStringLiteral("Message kind:"), this);
    kindLabel->setObjectName(QStringLiteral("lblKind"));
    kindLabel->setBuddy(lstDir);
    kindLabel->hide();
    for (const MessageKind kind : AllMessageKinds)
        lstDir->addItem(QString::fromUtf16(kindInfo(kind).editorEntry));
    lstCat = makeList(this, QStringLiteral("lstCat"), twipsRect(120, 480, 3255, 2400));
    lstTitle = new MessageList(this, QStringLiteral("lstTitle"), twipsRect(3480, 120, 6015, 2790));
    lstCat->setAccessibleName(QStringLiteral("Category"));
    lstTitle->setAccessibleName(QStringLiteral("Messages"));
    QLabel *editLabel =
        placeLabel(this, QStringLiteral("lblCaption(0)"), QStringLiteral("Edit message:"),
                   twipsRect(120, 3000, 4335, 255));
    txtEdit = new QPlainTextEdit(this);
    txtEdit->setObjectName(QStringLiteral("txtEdit"));
    txtEdit->setGeometry(twipsRect(120, 3240, 7935, 735));
    txtEdit->setTabChangesFocus(true);
    editLabel->setBuddy(txtEdit);
    txtEdit->setEnabled(false);
    cmdEdit = placeCommandButton(this, QStringLiteral("cmdEdit"), QStringLiteral("   Save     "),
                                 CommandIcon::Save, 1, twipsRect(8160, 3240, 1335, 735));
    cmdEdit->setEnabled(false);
    cmdClose = placeCommandButton(this, QStringLiteral("cmdClose"), QStringLiteral("  Cancel   "),
                                  CommandIcon::Cancel, 1, twipsRect(8160, 4200, 1335, 495));
    // The note line at the bottom, framed.
    auto *noteFrame = new QFrame(this);
    noteFrame->setFrameShape(QFrame::Box);
    noteFrame->setGeometry(twipsRect(120, 4200, 7935, 495));
    placeLabel(this, QStringLiteral("lblCaption(2)"), QStringLiteral("Note:"),
               twipsRect(240, 4320, 495, 255));
    placeLabel(this, QStringLiteral("lblCaption(1)"),
               QStringLiteral("You can edit your message in the above field and then click "
                              "\"Save\"."),
               twipsRect(840, 4320, 6735, 255));
    lblDir = placeLabel(this, QStringLiteral("lblDir"), QString(), QRect());
    lblDir->hide();

    mnuEdit = new QMenu(QStringLiteral("فهرست"), this);
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    QAction *mnuEditDel = mnuEdit->addAction(QStringLiteral("حذف نوشته انتخاب شده"));
    mnuEditDel->setObjectName(QStringLiteral("mnuEditDel"));

    setTabOrder(lstDir, lstCat);
    setTabOrder(lstCat, lstTitle);
    setTabOrder(lstTitle, txtEdit);
    setTabOrder(txtEdit, cmdEdit);
    setTabOrder(cmdEdit, cmdClose);

    lstTitle->viewport()->installEventFilter(this);
    connect(lstDir, &QComboBox::currentIndexChanged, this, &FrmEditText::lstDirClick);
    connect(lstCat, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            lstCatClick();
    });
    connect(lstTitle, &MessageList::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            lstTitleClick();
    });
    connect(txtEdit, &QPlainTextEdit::textChanged, this, &FrmEditText::txtEditChange);
    connect(cmdEdit, &TaviButton::Click, this, &FrmEditText::cmdEditClick);
    connect(cmdClose, &TaviButton::Click, this, &QDialog::reject);
    connect(mnuEditDel, &QAction::triggered, this, &FrmEditText::mnuEditDelClick);

    // Every opening starts on the first kind with its first category.
    lstDirClick();
}

MessageKind FrmEditText::chosenKind() const
{
    MessageKind kind = MessageKind::Emphasis;
    kindFromIndex(lstDir->currentIndex(), &kind);
    return kind;
}

void FrmEditText::lstDirClick()
{
    const MessageKind kind = chosenKind();
    lblDir->setText(QStringLiteral("/Sunveil/%1/").arg(QString::fromUtf16(kindInfo(kind).folder)));
    lstCat->clear();
    lstTitle->clear();
    reportAndStop(*m_context.prompter, QStringLiteral(") in procedure Getdir of Form frmSettings"),
                  [this, kind] { fillCategories(kind); });
    // A kind without categories simply shows empty lists.
    if (lstCat->count() > 0)
        lstCat->setCurrentRow(0);
}

void FrmEditText::fillCategories(MessageKind kind)
{
    const QStringList names = LibraryFolders::listCategoriesInListOrder(
        LibraryPaths::kindFolder(m_context.documentsFolder, kind));
    for (const QString &name : names) {
        auto *item = new QListWidgetItem(FileSystem::displayName(name));
        item->setData(CategoryNameRole, name);
        lstCat->addItem(item);
    }
}

QString FrmEditText::categoryFile() const
{
    const QListWidgetItem *category = lstCat->currentItem();
    if (!category)
        return QString();
    return LibraryPaths::messageFile(m_context.documentsFolder, chosenKind(),
                                     category->data(CategoryNameRole).toString());
}

void FrmEditText::lstCatClick()
{
    lstTitle->clear();
    const QString path = categoryFile();
    const bool read = reportAndStop(
        *m_context.prompter, QStringLiteral(") in procedure lstCat_Click of Form frmEditText"),
        [this, &path] {
            // A category without a message file has no messages yet.
            lstTitle->setTexts(SortedList::sorted(LibraryFiles::readExistingLines(path)));
        });
    if (read && !txtEdit->toPlainText().isEmpty())
        txtEdit->clear();
}

void FrmEditText::lstTitleClick()
{
    txtEdit->setPlainText(lstTitle->currentText());
}

void FrmEditText::txtEditChange()
{
    txtEdit->setEnabled(true);
    cmdEdit->setEnabled(true);
}

void FrmEditText::cmdEditClick()
{
    const QString text = TypedText::messageText(txtEdit->toPlainText());
    if (text != txtEdit->toPlainText())
        txtEdit->setPlainText(text);
    const int row = lstTitle->currentRow();
    const std::optional<QString> original =
        row >= 0 ? std::optional<QString>(lstTitle->currentText()) : std::nullopt;
    // The file as it is now, with the one message changed in place; lines another program added
    // meanwhile stay. A message that is no longer there is added, so the text is not lost.
    const bool written = writeCategoryFile([&](QStringList &list) {
        if (!original)
            return -1;
        qsizetype at = list.indexOf(*original);
        if (at >= 0 && row >= 0 && row < list.size() && list.at(row) == *original)
            at = row;
        if (at >= 0) {
            list[at] = text;
        } else {
            at = SortedList::insertPosition(list, text);
            list.insert(at, text);
        }
        return int(at);
    });
    // After a warning the text is ready to be saved again or typed over.
    if (!written) {
        txtEdit->setFocus();
        txtEdit->selectAll();
    }
}

void FrmEditText::lstTitleRightPress(const QPoint &globalPos)
{
    if (lstTitle->currentRow() >= 0)
        mnuEdit->popup(globalPos);
}

bool FrmEditText::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lstTitle->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() == Qt::RightButton) {
            // A right press shows the menu for the selected message; it never changes the
            // selection.
            lstTitleRightPress(press->globalPosition().toPoint());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FrmEditText::mnuEditDelClick()
{
    const int row = lstTitle->currentRow();
    if (row < 0)
        return;
    const QString doomed = lstTitle->currentText();
    if (!m_context.prompter->confirm(
            Prompter::Icon::Question, QStringLiteral("حذف نوشته"),
            QStringLiteral("واقعاً مي خواهيد اين جمله پاک شود؟:\r\n") + doomed, true))
        return;
    // The entry goes and nothing is selected after it; the edit box keeps the text.
    writeCategoryFile([&](QStringList &list) {
        if (row < list.size() && list.at(row) == doomed)
            list.removeAt(row);
        else
            list.removeOne(doomed);
        return -1;
    });
}

bool FrmEditText::writeCategoryFile(const std::function<int(QStringList &)> &change)
{
    // Without a chosen category there is no folder to write into.
    const QString path = categoryFile();
    if (path.isEmpty())
        return true;
    QStringList list;
    try {
        list = SortedList::sorted(LibraryFiles::readExistingLines(path));
    } catch (const SunveilError &error) {
        Refusals::unreadableMessages(*m_context.prompter, lstCat->currentItem()->text(), error);
        return false;
    }
    const int selected = change(list);
    const bool written = LibraryFiles::ReplaceLibraryFile(
        *m_context.prompter, LibraryFiles::messageTextInReverseListOrder(list), path,
        LibraryPaths::root(m_context.documentsFolder));
    // The list shows what was written, in the order it was written from.
    lstTitle->setTexts(std::move(list), selected);
    if (m_refreshMain)
        m_refreshMain();
    return written;
}
