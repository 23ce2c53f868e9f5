#pragma once

#include <QString>

class Prompter;
class SunveilError;

// The boxes that say why a change to the library was not written.
namespace Refusals {

// A category's message file is there but cannot be read: writing it from the list would lose
// what it holds.
void unreadableMessages(Prompter &prompter, const QString &category, const SunveilError &error);

// A kind's tick file is there but cannot be read.
void unreadableTicks(Prompter &prompter, const QString &kindCaption, const SunveilError &error);

// A category whose folder name is not text: its name cannot be stored in the tick file.
void nameNotText(Prompter &prompter, const QString &shownName);

} // namespace Refusals
