#pragma once

#include "platform/appcontext.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class Prompter;

// Small library trees, file bytes and contexts for tests.
namespace Fixtures {

// The context of a test: the library, the program (with its Settings.ini and itself, "sunveil")
// and the start-up folder ("Startup") all in one folder; every path empty when the folder is.
// The display's second lasts secondMs.
AppContext context(Prompter &prompter, const QString &folder = QString(), int secondMs = 10);

// The entries of a list (a list widget, or a list view over its model), top to bottom.
template<typename List>
QStringList listTexts(const List *list)
{
    QStringList result;
    const auto *model = list->model();
    for (int row = 0; row < model->rowCount(); ++row)
        result.append(model->index(row, 0).data().toString());
    return result;
}

QByteArray readBytes(const QString &path);
void writeBytes(const QString &path, const QByteArray &bytes);

// Makes `link` a symbolic link to `target` (a folder link where the target is a folder, as Windows
// needs); gives whether the system made it.
bool makeSymbolicLink(const QString &target, const QString &link);

// Creates documents/Sunveil/<kindFolder>/<name>/text.txt holding the lines, each ended by CR LF.
// An empty list makes the category folder without a message file.
QString makeCategory(const QString &documents, const QString &kindFolder, const QString &name,
                     const QStringList &lines = QStringList());

} // namespace Fixtures
