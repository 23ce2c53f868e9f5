/*
 * Turns the program's arguments into one CommandLine request before any window exists. One table
 * of the program's options feeds both the parser and the usage text, so the option order, the help
 * lines and the socket command names always agree. Qt's own options are registered hidden so that
 * the parser accepts them. parse() builds a QCommandLineParser from both tables, takes the first
 * program option given, checks a pause's DURATION and fills in the help or version text.
 * commandName() maps a request back to its row.
 */
#include "commandline.h"

#include "buildinfo.h"
#include "display/pauseplan.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <vector>

namespace {

struct ProgramOption
{
    CommandLine::Request request;
    QStringList names;
    QString valueName; // empty for an option without a value
    QString description;
};

// The program's own options, in the order the usage lists them. A command's name on the running
// instance's socket is its long option name.
const std::array<ProgramOption, 10> &programOptions()
{
    // parse() builds its own option list in this same order and turns a position in that list back
    // into a row here. commandName() takes a row's last name, so the long name must come last in
    // each row.
    static const std::array<ProgramOption, 10> options{{
        {CommandLine::Request::Help,
         {QStringLiteral("h"), QStringLiteral("help")},
         {},
         QStringLiteral("Shows this help and ends.")},
        {CommandLine::Request::Version,
         {QStringLiteral("v"), QStringLiteral("version")},
         {},
         QStringLiteral("Shows the program's name and version and ends.")},
        {CommandLine::Request::Start,
         {QStringLiteral("start")},
         {},
         QStringLiteral("Starts showing messages; starts Sunveil when it is not running. During a "
                        "pause, ends the pause.")},
        {CommandLine::Request::Stop,
         {QStringLiteral("stop")},
         {},
         QStringLiteral("Stops showing messages (and ends a pause).")},
        {CommandLine::Request::Next,
         {QStringLiteral("next")},
         {},
         QStringLiteral("Shows the next message at once.")},
        {CommandLine::Request::Pause,
         {QStringLiteral("pause")},
         QStringLiteral("DURATION"),
         QStringLiteral("Shows no message for DURATION (90s, 30m, 1h, 2h30m), or until midnight "
                        "(tomorrow); then the messages go on by themselves.")},
        {CommandLine::Request::Resume,
         {QStringLiteral("resume")},
         {},
         QStringLiteral("Ends a pause.")},
        {CommandLine::Request::Show,
         {QStringLiteral("show")},
         {},
         QStringLiteral("Opens the main window; starts Sunveil when it is not running.")},
        {CommandLine::Request::Status,
         {QStringLiteral("status")},
         {},
         QStringLiteral("Prints one line: what Sunveil is doing, a tab, and the number of "
                        "messages left in its queue.")},
        {CommandLine::Request::Quit, {QStringLiteral("quit")}, {}, QStringLiteral("Ends Sunveil.")},
    }};
    return options;
}

// Qt's own options that a Qt program is started with (a session manager restores it with
// -session), with whether each takes a value.
struct QtOption
{
    const char16_t *name;
    bool takesValue;
};
// Each of these is registered hidden and skipped when the request is picked. One that takes a
// value consumes the next argument, so "-display :1" is not left as a stray positional argument.
constexpr std::array<QtOption, 17> QtOptions{{
    {u"platform", true},
    {u"platformpluginpath", true},
    {u"platformtheme", true},
    {u"plugin", true},
    {u"qwindowgeometry", true},
    {u"qwindowicon", true},
    {u"qwindowtitle", true},
    {u"reverse", false},
    {u"session", true},
    {u"display", true},
    {u"name", true},
    {u"geometry", true},
    {u"style", true},
    {u"stylesheet", true},
    {u"widgetcount", false},
    {u"nograb", false},
    {u"dograb", false},
}};

// Gives the name used in the usage and in error lines: "/usr/bin/sunveil" gives "sunveil". An
// empty list, or a path with no file name, falls back to "sunveil".
QString programName(const QStringList &arguments)
{
    const QString name = arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).fileName();
    return name.isEmpty() ? QStringLiteral("sunveil") : name;
}

// Help gives "-h, --help" and Pause gives "--pause DURATION".
QString optionNames(const ProgramOption &option)
{
    QStringList names;
    for (const QString &name : option.names)
        names.append((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
    QString text = names.join(QStringLiteral(", "));
    if (!option.valueName.isEmpty())
        text += u' ' + option.valueName;
    return text;
}

} // namespace

QString CommandLine::usage(const QString &programName)
{
    // Finds the widest names column so that every description starts in the same column. With the
    // table as it is, "--pause DURATION" sets it at 16 characters.
    qsizetype width = 0;
    for (const ProgramOption &option : programOptions())
        width = std::max(width, optionNames(option).size());
    QString text = QStringLiteral("Usage: %1 [options]\n"
                                  "Shows your own short messages above your windows while you "
                                  "work.\n\nOptions:\n")
                       .arg(programName);
    for (const ProgramOption &option : programOptions()) {
        text += QStringLiteral("  ") + optionNames(option).leftJustified(width) +
                QStringLiteral("  ") + option.description + u'\n';
    }
    text += QStringLiteral(
        "\nThe commands from --start to --quit go to the Sunveil running on this display. Each "
        "prints\nnothing else and ends with status 0 when it is done; with no Sunveil running, "
        "--start and\n--show start one, the others print \"Sunveil is not running.\" and end "
        "with status 1.\nA bad option or DURATION ends with status 2.\n"
        "\n--status prints what Sunveil is doing: running, stopped, paused until HH:MM, quiet "
        "until\nHH:MM, held back: full-screen window or held back: idle (a time more than a day "
        "ahead\nhas its date before it: YYYY-MM-DD HH:MM); then a tab and the number of messages "
        "left\nin the queue.\n"
        "\nQt's own options, such as -platform and -display, are passed on to Qt.\n");
    return text;
}

CommandLine CommandLine::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    // In this mode "-platform" is read as the long option platform rather than as a row of
    // one-letter options, and one-letter names such as -h still match.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Holds the program's options in table order, so that index i here is row i of
    // programOptions().
    std::vector<QCommandLineOption> own;
    for (const ProgramOption &option : programOptions()) {
        own.emplace_back(option.names, option.description, option.valueName);
        parser.addOption(own.back());
    }
    for (const QtOption &qtOption : QtOptions) {
        QCommandLineOption option(QString::fromUtf16(qtOption.name), QString(),
                                  qtOption.takesValue ? QStringLiteral("value") : QString());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    CommandLine result;
    const QString name = programName(arguments);
    // Every error sets Invalid and gives one line that names the program and points to --help,
    // which exitCode() turns into status 2.
    const auto fail = [&](const QString &error) {
        result.m_request = Request::Invalid;
        result.m_output = QStringLiteral("%1: %2 Try '%1 --help'.\n").arg(name, error);
        return result;
    };
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    // A leftover word, such as "30m" given after --stop, is an error rather than being ignored.
    if (!parser.positionalArguments().isEmpty())
        return fail(
            QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));

    // The first of the program's options on the line decides; any others are not looked at.
    for (const QString &given : parser.optionNames()) {
        // optionNames() gives names as typed and in command-line order, so "--stop --start" asks
        // for Stop. With no option of the program's own, the request stays Run.
        const auto option = std::find_if(own.cbegin(), own.cend(), [&](const auto &candidate) {
            return candidate.names().contains(given);
        });
        if (option == own.cend())
            continue; // one of Qt's
        result.m_request = programOptions()[std::size_t(option - own.cbegin())].request;
        result.m_value = parser.value(*option);
        break;
    }
    // The duration is only checked here, so a bad one ends at once with status 2 and why carries
    // the reason. The value itself goes on as text.
    if (result.m_request == Request::Pause) {
        QString why;
        if (!PauseLength::parse(result.m_value, &why))
            return fail(why);
    }
    if (result.m_request == Request::Help)
        result.m_output = usage(name);
    else if (result.m_request == Request::Version)
        result.m_output = QStringLiteral("Sunveil %1\n").arg(BuildInfo::version);
    return result;
}

// Gives the row's long name: Pause gives "pause" and Help gives "help". Run and Invalid have no
// row, so they give an empty string.
QString CommandLine::commandName() const
{
    for (const ProgramOption &option : programOptions()) {
        if (option.request == m_request)
            return option.names.constLast();
    }
    return {};
}
