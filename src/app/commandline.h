#pragma once

#include <QString>
#include <QStringList>

// What the command line asks of the program, read before any window or display exists. The
// program's own options come from one table in commandline.cpp (a new option is a row there and a
// request here); the options Qt reads itself (-platform, -display, -style, -session, ...) are
// accepted and left to Qt.
class CommandLine final
{
public:
    enum class Request {
        Run,     // no option of the program's own: start as usual
        Help,    // print the usage and end
        Version, // print the name and version and end
        Invalid, // print the error and end with status 2
        // Commands to the running instance:
        Start,  // start showing messages (starts the program when none runs)
        Stop,   // stop showing messages
        Next,   // show the next message at once
        Pause,  // pause for value()
        Resume, // end a pause
        Show,   // open the main window (starts the program when none runs)
        Status, // print the status line
        Quit,   // end the running program
    };

    // Reads the arguments, the program's name or path first.
    static CommandLine parse(const QStringList &arguments);

    Request request() const { return m_request; }
    // The value given with the request's option, for options that take one.
    QString value() const { return m_value; }

    // A command for the running instance, and its name on the instance's socket ("pause", ...).
    bool isInstanceCommand() const { return m_request >= Request::Start; }
    QString commandName() const;
    // Whether the command starts the program when none is running.
    bool startsProgram() const { return m_request == Request::Start || m_request == Request::Show; }

    // What a request answered without starting prints, and where and with which status it ends:
    // the usage or the version on the standard output with 0, one error line on the standard error
    // with 2.
    QString output() const { return m_output; }
    bool outputIsError() const { return m_request == Request::Invalid; }
    int exitCode() const { return m_request == Request::Invalid ? 2 : 0; }

    // The usage, as --help prints it.
    static QString usage(const QString &programName);

private:
    Request m_request = Request::Run;
    QString m_value;
    QString m_output;
};
