#include "commandline.h"

#include "buildinfo.h"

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

// The program's own options, in the order the usage lists them.
const std::array<ProgramOption, 2> &programOptions()
{
    static const std::array<ProgramOption, 2> options{{
        {CommandLine::Request::Help,
         {QStringLiteral("h"), QStringLiteral("help")},
         {},
         QStringLiteral("Shows this help and ends.")},
        {CommandLine::Request::Version,
         {QStringLiteral("v"), QStringLiteral("version")},
         {},
         QStringLiteral("Shows the program's name and version and ends.")},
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

QString programName(const QStringList &arguments)
{
    const QString name = arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).fileName();
    return name.isEmpty() ? QStringLiteral("sunveil") : name;
}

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
    text += QStringLiteral("\nQt's own options, such as -platform and -display, are passed on to "
                           "Qt.\n");
    return text;
}

CommandLine CommandLine::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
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
    const auto fail = [&](const QString &error) {
        result.m_request = Request::Invalid;
        result.m_output = QStringLiteral("%1: %2 Try '%1 --help'.\n").arg(name, error);
        return result;
    };
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return fail(
            QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));

    // The first of the program's options on the line decides; any others are not looked at.
    for (const QString &given : parser.optionNames()) {
        const auto option = std::find_if(own.cbegin(), own.cend(), [&](const auto &candidate) {
            return candidate.names().contains(given);
        });
        if (option == own.cend())
            continue; // one of Qt's
        result.m_request = programOptions()[std::size_t(option - own.cbegin())].request;
        result.m_value = parser.value(*option);
        break;
    }
    if (result.m_request == Request::Help)
        result.m_output = usage(name);
    else if (result.m_request == Request::Version)
        result.m_output = QStringLiteral("Sunveil %1\n").arg(BuildInfo::version);
    return result;
}
