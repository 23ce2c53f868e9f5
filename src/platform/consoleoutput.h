#pragma once

#include <QString>

// Text for the terminal the program was started from: answers to the command line, and why it
// cannot start.
namespace ConsoleOutput {

// Writes the text to standard output, or standard error. A Windows program that has windows of
// its own starts with no console: it then writes to the console of the Command Prompt it was
// started from, where there is one and its output is not taken elsewhere.
void write(const QString &text, bool error);

} // namespace ConsoleOutput
