/*
 * Builds the Exclamation boxes, captioned "Sunveil", that explain why a change to the library was
 * refused. Two of them append the error's number and description through reason.
 */
#include "refusals.h"

#include "platform/prompter.h"
#include "platform/sunveilerror.h"

namespace Refusals {

namespace {

QString reason(const SunveilError &error)
{
    // Gives "Error N (description)", which the boxes place after a colon and follow with a period.
    return QStringLiteral("Error %1 (%2)").arg(error.number()).arg(error.description());
}

} // namespace

void unreadableMessages(Prompter &prompter, const QString &category, const SunveilError &error)
{
    prompter.tell(Prompter::Icon::Exclamation, QStringLiteral("Sunveil"),
                  QStringLiteral("The messages of the category \"%1\" cannot be read: %2.\r\n"
                                 "Nothing was changed, so that none of them is lost. Try again "
                                 "once the file can be read.")
                      .arg(category, reason(error)));
}

void unreadableTicks(Prompter &prompter, const QString &kindCaption, const SunveilError &error)
{
    prompter.tell(Prompter::Icon::Exclamation, QStringLiteral("Sunveil"),
                  QStringLiteral("The ticks of \"%1\" cannot be read from Checked.txt: %2.\r\n"
                                 "The tick was not changed. Try again once the file can be read.")
                      .arg(kindCaption, reason(error)));
}

void nameNotText(Prompter &prompter, const QString &shownName)
{
    prompter.tell(Prompter::Icon::Exclamation, QStringLiteral("Sunveil"),
                  QStringLiteral("The folder name of the category \"%1\" is not valid text, so "
                                 "its tick cannot be saved.\r\nRename the folder to tick it.")
                      .arg(shownName));
}

} // namespace Refusals
