/*
 * Shows one message kind as two lists: the categories found in the kind's folder, each ticked or
 * not as the kind's tick file says, and the sorted messages of the selected category. Getdir fills
 * the categories, then CheckedList restores the ticks and selects the first row, which loads that
 * row's messages. m_filling is raised around every item change the code makes itself, so only a
 * user's tick reaches itemCheck and rewrites the tick file. The Add buttons only emit requests;
 * addCategory and addMessage do the work. Every message write rereads the file first, so lines
 * added meanwhile by another program stay.
 */
#include "kindpanel.h"
#include "look/placedlabel.h"

#include "controls/button/tavibutton.h"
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

#include <QLabel>
#include <QListWidget>
#include <QScopedValueRollback>

#include <array>

namespace {

// The names that differ between the three panels.
struct PanelNames
{
    const char16_t *categoryList;
    const char16_t *messageList;
    const char16_t *addCategory;
    const char16_t *deleteCategory;
    const char16_t *addMessage;
    const char16_t *deleteMessage;
    const char16_t *listingProcedure;
    const char16_t *restoringProcedure;
};

// Rows follow kindIndex order, since namesOf indexes this table by kindIndex; at() throws
// std::out_of_range for an index past the three rows.
constexpr std::array<PanelNames, 3> PanelTable = {{
    {u"lstDir", u"lstName", u"cmdAddCat", u"cmdDelCat", u"cmdAddText", u"CmdDelText", u"Getdir",
     u"CheckedList"},
    {u"lstDirSuccess", u"lstNameSuccess", u"cmdAddCatSuccess", u"cmdDelCatSuccess",
     u"cmdAddTextSuccess", u"CmdDelTextSuccess", u"GetdirSuccess", u"CheckedListSuccess"},
    {u"lstDirAdvice", u"lstNameAdvice", u"cmdAddCatAdvice", u"cmdDelCatAdvice", u"cmdAddTextAdvice",
     u"CmdDelTextAdvice", u"GetDirAdvice", u"CheckedListAdvice"},
}};

const PanelNames &namesOf(MessageKind kind)
{
    return PanelTable.at(static_cast<std::size_t>(kindIndex(kind)));
}

QString text(const char16_t *name)
{
    return QString::fromUtf16(name);
}

// What a box about listing a kind's categories, or restoring its ticks, says at its end.
QString listingSuffix(MessageKind kind)
{
    // For the first row this gives ") in procedure Getdir of Form frmSettings", the closing part
    // of a failure box's text.
    return QStringLiteral(") in procedure %1 of Form frmSettings")
        .arg(text(namesOf(kind).listingProcedure));
}

QString restoringSuffix(MessageKind kind)
{
    return QStringLiteral(") in procedure %1 of Form frmMain")
        .arg(text(namesOf(kind).restoringProcedure));
}

// The names the kind's tick file ticks; a kind whose ticks were never changed has no tick file.
QSet<QString> tickedOnDisk(const QString &documents, MessageKind kind)
{
    // Made a set so that CheckedList tests each row's name by lookup rather than by scanning a
    // list.
    const QStringList ticked = LibraryFiles::tickNames(
        LibraryFiles::readExistingLines(LibraryPaths::tickFile(documents, kind)));
    return QSet<QString>(ticked.cbegin(), ticked.cend());
}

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

// Entries made by makeCategoryEntry carry the folder's name in CategoryNameRole; an entry without
// it falls back to its shown text.
QString categoryName(const QListWidgetItem *item)
{
    const QVariant name = item->data(CategoryNameRole);
    return name.isValid() ? name.toString() : item->text();
}

} // namespace

KindPanel::KindPanel(const AppContext &context, MessageKind kind, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_kind(kind)
{
    const PanelNames &names = namesOf(kind);
    QLabel *categoryLabel =
        placeLabel(this, QString(), QStringLiteral("Category:"), twipsRect(120, 240, 2055, 255));
    QLabel *messageLabel =
        placeLabel(this, QString(), QStringLiteral("Messages:"), twipsRect(3360, 240, 2295, 255));
    // The object names come from the kind's row of the table, so the widgets of the three panels
    // keep distinct names.
    m_categories = makeList(this, text(names.categoryList), twipsRect(120, 480, 2775, 2985));
    m_messages = new MessageList(this, text(names.messageList), twipsRect(3360, 480, 2775, 2985));
    // The lists are named by the labels above them (assistive technology reads a list's own
    // name, not its buddy's).
    categoryLabel->setBuddy(m_categories);
    messageLabel->setBuddy(m_messages);
    m_categories->setAccessibleName(QStringLiteral("Category"));
    m_messages->setAccessibleName(QStringLiteral("Messages"));
    m_delCat = placeCommandButton(this, text(names.deleteCategory), QStringLiteral("Delete"),
                                  CommandIcon::Delete, 0, twipsRect(120, 3660, 975, 375));
    m_addCat = placeCommandButton(this, text(names.addCategory), QStringLiteral("Add"),
                                  CommandIcon::Add, 0, twipsRect(1920, 3660, 975, 375));
    m_delText = placeCommandButton(this, text(names.deleteMessage), QStringLiteral("Delete"),
                                   CommandIcon::Delete, 0, twipsRect(3360, 3660, 975, 375));
    m_addText = placeCommandButton(this, text(names.addMessage), QStringLiteral("Add"),
                                   CommandIcon::Add, 0, twipsRect(5160, 3660, 975, 375));
    // Nothing is selected yet, so the buttons that need a category start disabled.
    noCategorySelected();

    // Losing the current row, as clear() does, disables the category buttons again; selecting any
    // row enables them and loads its messages.
    connect(m_categories, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            categoryClick();
        else
            noCategorySelected();
    });
    // itemChanged also fires for setCheckState, setFont, setToolTip and setData done by this
    // class; m_filling filters those out, so only a user's tick is saved.
    connect(m_categories, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        if (!m_filling)
            itemCheck(item);
    });
    // Choosing a message enables its Delete button; row -1, as after a clear, changes nothing
    // here.
    connect(m_messages, &MessageList::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            messageClick();
    });
    connect(m_addCat, &TaviButton::Click, this, &KindPanel::addCategoryRequested);
    // Add message is disabled without a category, and the click is checked again before the
    // request goes out.
    connect(m_addText, &TaviButton::Click, this, [this] {
        if (!selectedCategory().isEmpty())
            emit addMessageRequested();
    });
    connect(m_delCat, &TaviButton::Click, this, &KindPanel::deleteCategory);
    connect(m_delText, &TaviButton::Click, this, &KindPanel::deleteMessage);
}

QString KindPanel::kindFolder() const
{
    return LibraryPaths::kindFolder(m_context.documentsFolder, m_kind);
}

QString KindPanel::messageFile(const QString &category) const
{
    return LibraryPaths::messageFile(m_context.documentsFolder, m_kind, category);
}

// Rebuilds the list from disk: the unreadable marks go with the old entries, and every entry
// starts unticked until CheckedList restores the ticks.
void KindPanel::Getdir()
{
    m_categories->clear();
    m_unreadable.clear();
    reportAndStop(*m_context.prompter, listingSuffix(m_kind), [this] {
        const QStringList names = LibraryFolders::listCategoriesInListOrder(kindFolder());
        QStringList shown;
        shown.reserve(names.size());
        // names and shown stay aligned by index, so row r of the list is paired with names.at(r)
        // below.
        for (const QString &name : names)
            shown.append(FileSystem::displayName(name));
        // Filled in one go.
        const QScopedValueRollback filling(m_filling, true);
        // The rollback holds m_filling true until the lambda ends, so the setCheckState in
        // makeCategoryEntry saves no ticks.
        m_categories->addItems(shown);
        for (int row = 0; row < m_categories->count(); ++row)
            makeCategoryEntry(m_categories->item(row), names.at(row));
    });
}

// Stores the folder's own name, which categoryName reads instead of the shown text, and makes the
// entry a checkable, unticked box.
void KindPanel::makeCategoryEntry(QListWidgetItem *item, const QString &name)
{
    item->setData(CategoryNameRole, name);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
}

// Ticks each row whose folder name is in the tick file and returns how many it ticked. When the
// file cannot be read, the box is shown, the count stays 0 and no row is selected.
int KindPanel::CheckedList()
{
    int restored = 0;
    reportAndStop(*m_context.prompter, restoringSuffix(m_kind), [this, &restored] {
        const QSet<QString> names = tickedOnDisk(m_context.documentsFolder, m_kind);
        // The file already says what is restored: restoring writes nothing.
        m_filling = true;
        for (int row = 0; row < m_categories->count(); ++row) {
            QListWidgetItem *item = m_categories->item(row);
            if (names.contains(categoryName(item))) {
                item->setCheckState(Qt::Checked);
                ++restored;
            }
        }
        m_filling = false;
        // When row 0 is already current no signal fires, so it is selectFirstCategory that runs
        // categoryClick itself in that case.
        if (m_categories->count() > 0)
            m_categories->setCurrentRow(0);
    });
    return restored;
}

void KindPanel::selectFirstCategory()
{
    if (m_categories->count() == 0)
        return;
    // setCurrentRow(0) on the row that is already current emits no currentRowChanged, so the click
    // runs directly to reload the messages.
    if (m_categories->currentRow() == 0)
        categoryClick();
    else
        m_categories->setCurrentRow(0);
}

void KindPanel::categoryClick()
{
    // A newly chosen category has no selected message yet, so the message Delete button waits for
    // messageClick.
    m_addText->setEnabled(true);
    m_delCat->setEnabled(true);
    m_delText->setEnabled(false);
    loadMessages();
}

void KindPanel::noCategorySelected()
{
    // Without a category there is nothing to delete and no folder to write a message into.
    m_addText->setEnabled(false);
    m_delCat->setEnabled(false);
    m_delText->setEnabled(false);
}

// Cleared first, so a failed read leaves an empty list rather than the previous category's
// messages.
void KindPanel::loadMessages()
{
    m_messages->clear();
    const QString category = selectedCategory();
    if (category.isEmpty())
        return;
    // A category without messages shows an empty list; one whose file is there but cannot be
    // read says so, and is marked until it reads again.
    const QString suffix = QStringLiteral(") in procedure %1_Click of Form frmMain")
                               .arg(text(namesOf(m_kind).categoryList));
    const bool read = reportAndStop(*m_context.prompter, suffix, [this, &category] {
        m_messages->setTexts(
            SortedList::sorted(LibraryFiles::readExistingLines(messageFile(category))));
    });
    // A failed read marks the category, and a good read clears an earlier mark.
    markUnreadable(category, !read);
}

// Keeps m_unreadable and the matching entry's italics and tooltip in step. Entries already in the
// wanted state are skipped, so a repeated call changes nothing.
void KindPanel::markUnreadable(const QString &category, bool unreadable)
{
    if (unreadable)
        m_unreadable.insert(category);
    else
        m_unreadable.remove(category);
    // The look of an entry is no change of its tick.
    const QScopedValueRollback filling(m_filling, true);
    for (int row = 0; row < m_categories->count(); ++row) {
        QListWidgetItem *item = m_categories->item(row);
        if (categoryName(item) != category || item->font().italic() == unreadable)
            continue;
        QFont font = item->font();
        font.setItalic(unreadable);
        item->setFont(font);
        item->setToolTip(unreadable ? QStringLiteral("The messages of this category cannot be read")
                                    : QString());
    }
}

// Reads the selected category's file afresh, for a write to build on. On failure it marks the
// category, shows the refusal box and returns nullopt, so the caller writes nothing.
std::optional<QStringList> KindPanel::currentMessages()
{
    const QString category = selectedCategory();
    try {
        QStringList lines = LibraryFiles::readExistingLines(messageFile(category));
        markUnreadable(category, false);
        return lines;
    } catch (const SunveilError &error) {
        markUnreadable(category, true);
        Refusals::unreadableMessages(*m_context.prompter, FileSystem::displayName(category), error);
        return std::nullopt;
    }
}

// Rereads the selected category's messages from disk, which also drops the current message
// selection.
void KindPanel::refreshMessages()
{
    loadMessages();
}

void KindPanel::messageClick()
{
    m_delText->setEnabled(true);
}

// Runs after the user changed a tick. The new state is written together with every other row's
// tick. If the name holds raw bytes, or saveTicks refuses, the tick is set back.
void KindPanel::itemCheck(QListWidgetItem *changed)
{
    const QString name = categoryName(changed);
    bool saved = false;
    if (FileSystem::holdsRawBytes(name))
        Refusals::nameNotText(*m_context.prompter, changed->text());
    else
        saved = saveTicks();
    if (!saved) {
        // What the list shows stays what the tick file says.
        m_filling = true;
        // m_filling keeps this undo from coming back into itemCheck and saving again.
        changed->setCheckState(changed->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        m_filling = false;
    }
}

// Writes the tick of every category in the list, so the file becomes a full snapshot of the list
// rather than an edit of the old file.
bool KindPanel::saveTicks()
{
    const QString path = LibraryPaths::tickFile(m_context.documentsFolder, m_kind);
    // Names in the file that match no category are dropped by the rewrite, as they always were;
    // a file that cannot be read is never rewritten blind.
    try {
        // The read is only a check: its lines are discarded, and the file is rebuilt from the
        // list.
        LibraryFiles::readExistingLines(path);
    } catch (const SunveilError &error) {
        Refusals::unreadableTicks(*m_context.prompter,
                                  QString::fromUtf16(kindInfo(m_kind).panelCaption), error);
        return false;
    }
    QList<LibraryFiles::TickEntry> entries = tickEntries();
    // A name that is not text cannot be written; its tick was refused when it was set.
    entries.removeIf(
        [](const LibraryFiles::TickEntry &entry) { return FileSystem::holdsRawBytes(entry.name); });
    LibraryFiles::ReplaceLibraryFile(*m_context.prompter, LibraryFiles::tickText(entries), path,
                                     LibraryPaths::root(m_context.documentsFolder));
    return true;
}

// Builds the same entries as tickEntries straight from disk, without a panel's lists. Each failure
// gets its own box and leaves its part empty: an unlistable folder gives no entries, and an
// unreadable tick file leaves every category unticked.
QList<LibraryFiles::TickEntry> KindPanel::entriesOnDisk(const AppContext &context, MessageKind kind)
{
    QStringList names;
    reportAndStop(*context.prompter, listingSuffix(kind), [&] {
        names = LibraryFolders::listCategoriesInListOrder(
            LibraryPaths::kindFolder(context.documentsFolder, kind));
    });
    QSet<QString> ticked;
    reportAndStop(*context.prompter, restoringSuffix(kind),
                  [&] { ticked = tickedOnDisk(context.documentsFolder, kind); });
    QList<LibraryFiles::TickEntry> entries;
    entries.reserve(names.size());
    // Categories A and B with only B in the tick file give {A, false} and {B, true}.
    for (const QString &name : std::as_const(names))
        entries.append({name, ticked.contains(name)});
    return entries;
}

// One entry per row, in list order, each with the folder's name rather than the shown text.
QList<LibraryFiles::TickEntry> KindPanel::tickEntries() const
{
    QList<LibraryFiles::TickEntry> entries;
    for (int row = 0; row < m_categories->count(); ++row) {
        const QListWidgetItem *item = m_categories->item(row);
        entries.append({categoryName(item), item->checkState() == Qt::Checked});
    }
    return entries;
}

// An empty string means no selection; callers test isEmpty rather than the row.
QString KindPanel::selectedCategory() const
{
    const QListWidgetItem *item = m_categories->currentItem();
    return item ? categoryName(item) : QString();
}

QStringList KindPanel::messages() const
{
    return m_messages->texts();
}

// Returns false after a box when FileSystem::sameName finds the name in the list already, or when
// the name is impossible or its folder cannot be made. The duplicate test runs before any folder
// is created.
bool KindPanel::addCategory(const QString &typed)
{
    const QString name = TypedText::categoryName(typed);
    for (int row = 0; row < m_categories->count(); ++row) {
        if (FileSystem::sameName(categoryName(m_categories->item(row)), name)) {
            m_context.prompter->tell(Prompter::Icon::Exclamation, QStringLiteral("Sunveil"),
                                     typed + QStringLiteral(" category already exists.\r\n"
                                                            "Please choose another title."));
            return false;
        }
    }
    // A name that passes the check can still fail at folder creation; both cases end in the same
    // box.
    if (!TypedText::isPossibleCategoryName(name) ||
        !LibraryFolders::createFolderWithParents(kindFolder() + name)) {
        m_context.prompter->ask({Prompter::Icon::Critical, QStringLiteral("Sunveil"),
                                 QStringLiteral("The name of the category is impossible.\r\n"
                                                "Please select a different name."),
                                 Prompter::Buttons::Ok, Prompter::Answer::Ok, true});
        return false;
    }
    // The row is where SortedList places the name among the shown texts, which keeps the list in
    // its sorted order.
    const int row = int(SortedList::insertPosition(
        m_categories->count(), [this](qsizetype at) { return m_categories->item(int(at))->text(); },
        name));
    {
        // m_filling covers the insert and makeCategoryEntry's setCheckState, so the new entry's
        // tick is not saved.
        const QScopedValueRollback filling(m_filling, true);
        auto *item = new QListWidgetItem(name);
        m_categories->insertItem(row, item);
        makeCategoryEntry(item, name);
    }
    m_messages->clear();
    // The inserted item is never the current one, so this emits currentRowChanged and
    // categoryClick loads the new folder's messages.
    m_categories->setCurrentRow(row);
    return true;
}

// Inserts into the file's current lines, not into the shown list. On a failed write the list shows
// the file's lines without the new message, and false keeps the dialog open with its text.
bool KindPanel::addMessage(const QString &message)
{
    if (selectedCategory().isEmpty())
        return false;
    // Lines another program added since the list was filled are kept.
    const std::optional<QStringList> onDisk = currentMessages();
    if (!onDisk)
        return false;
    QStringList list = SortedList::sorted(*onDisk);
    // row is the message's place in the sorted list, so after a good write it also selects the
    // message in the list shown.
    const qsizetype row = SortedList::insertPosition(list, message);
    list.insert(row, message);
    const bool saved = saveMessages(LibraryFiles::messageTextInReverseListOrder(list));
    if (!saved)
        list.removeAt(row);
    m_messages->setTexts(std::move(list));
    if (!saved)
        return false;
    m_messages->setCurrentRow(int(row));
    return true;
}

bool KindPanel::saveMessages(const QString &text)
{
    return LibraryFiles::ReplaceLibraryFile(*m_context.prompter, text,
                                            messageFile(selectedCategory()),
                                            LibraryPaths::root(m_context.documentsFolder));
}

// Once the folder is removed, Getdir lists what is left on disk, and the first category is
// selected before the ticks are restored.
void KindPanel::deleteCategory()
{
    const QString category = selectedCategory();
    if (category.isEmpty())
        return;
    if (!m_context.prompter->confirm(Prompter::Icon::Question, QStringLiteral("Delete"),
                                     QStringLiteral("Do you want to delete this category?")))
        return;
    LibraryFolders::removeCategoryFolder(
        LibraryPaths::categoryFolder(m_context.documentsFolder, m_kind, category));
    m_messages->clear();
    // Getdir clears the ticks along with the entries, so CheckedList below must run after it to
    // restore them.
    Getdir();
    selectFirstCategory();
    // Once a tick is restored, the tick file no longer names the deleted category.
    if (CheckedList() > 0)
        saveTicks();
}

// Confirmation comes before the reread. With no message selected, the file is still rewritten from
// its freshly read lines, unchanged.
void KindPanel::deleteMessage()
{
    if (selectedCategory().isEmpty())
        return;
    if (!m_context.prompter->confirm(Prompter::Icon::Question, QStringLiteral("Delete"),
                                     QStringLiteral("Do you want to delete this message?")))
        return;
    const std::optional<QString> doomed = m_messages->currentRow() >= 0
                                              ? std::optional<QString>(m_messages->currentText())
                                              : std::nullopt;
    // The file as it is now loses the one message; lines added by another program stay.
    const std::optional<QStringList> onDisk = currentMessages();
    if (!onDisk)
        return;
    QStringList list = SortedList::sorted(*onDisk);
    // removeOne drops only the first equal line, so of two identical messages one stays.
    if (doomed)
        list.removeOne(*doomed);
    saveMessages(LibraryFiles::messageTextInListOrder(list));
    // The list then shows the lines as read, less the message, whatever saveMessages returned.
    m_messages->setTexts(std::move(list));
}
