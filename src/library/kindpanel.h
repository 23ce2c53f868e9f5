#pragma once

#include "library/libraryfiles.h"
#include "library/messagekind.h"
#include "platform/appcontext.h"

#include <QSet>
#include <QWidget>

#include <optional>

class MessageList;
class QListWidget;
class QListWidgetItem;
class TaviButton;

// The panel of one kind of message on the main window: the categories of the kind with their
// ticks, the messages of the selected category, and the Add and Delete buttons of both lists.
// The ticks are kept equal to the kind's tick file; every change of messages rewrites the
// category's message file at once.
class KindPanel final : public QWidget
{
    Q_OBJECT

public:
    KindPanel(const AppContext &context, MessageKind kind, QWidget *parent = nullptr);

    MessageKind kind() const { return m_kind; }

    // Refills the category list from the kind folder: all unticked, none selected.
    void Getdir();
    // Ticks the categories the tick file names, then selects the first category. The tick file
    // is read only: restoring never writes it. Gives how many ticks were restored.
    int CheckedList();
    // Selects the first category and loads its messages, even when it was selected already.
    void selectFirstCategory();
    // Reads the selected category's messages again; the buttons keep their state.
    void refreshMessages();

    // The categories in list order with their ticks.
    QList<LibraryFiles::TickEntry> tickEntries() const;
    // The same as a panel of the kind made now would give after filling its list and restoring
    // its ticks, without making one; a failure is told as the panel tells it.
    static QList<LibraryFiles::TickEntry> entriesOnDisk(const AppContext &context,
                                                        MessageKind kind);
    // The selected category's name; empty when none is selected.
    QString selectedCategory() const;
    QStringList messages() const;
    // Whether the category's message file was found unreadable when it was last read.
    bool isUnreadable(const QString &category) const { return m_unreadable.contains(category); }

    // Adds a category of the typed name (line ends already removed). Gives false, after telling
    // the user why, when the name is taken or no folder can be made of it.
    bool addCategory(const QString &typed);
    // Adds a message to the selected category: the message file is read as it is now, the
    // message added and the file rewritten; the list then shows the file, the new message
    // selected. Gives false, after telling the user why, when nothing was written.
    bool addMessage(const QString &message);

    // The category and message Delete buttons: each asks first.
    void deleteCategory();
    void deleteMessage();

signals:
    void addCategoryRequested();
    void addMessageRequested();

private:
    void categoryClick();
    void messageClick();
    // Gives the entry of a category its folder's name and a tick box, unticked.
    void makeCategoryEntry(QListWidgetItem *item, const QString &name);
    void itemCheck(QListWidgetItem *changed);
    bool saveTicks();
    void noCategorySelected();
    void loadMessages();
    // The selected category's messages as they are on disk now; nothing, after a box, when the
    // file is there but cannot be read.
    std::optional<QStringList> currentMessages();
    void markUnreadable(const QString &category, bool unreadable);
    bool saveMessages(const QString &text);
    QString kindFolder() const;
    QString messageFile(const QString &category) const;

    const AppContext &m_context;
    const MessageKind m_kind;
    bool m_filling = false;
    QSet<QString> m_unreadable;
    QListWidget *m_categories;
    MessageList *m_messages;
    TaviButton *m_delCat;
    TaviButton *m_addCat;
    TaviButton *m_delText;
    TaviButton *m_addText;
};
