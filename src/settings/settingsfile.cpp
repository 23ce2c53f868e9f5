/*
 * Reads and writes the program's settings as text, with every value under one section of a profile
 * file. A table pairs each key's name in the file with the SettingsValues field that holds it.
 * Loading asks for all the names in one call and takes the strings back by position. Saving writes
 * every key in one call and turns a SunveilError from the write into false. Only the path is kept,
 * and the profile file is opened again for each load or save.
 */
#include "settingsfile.h"

#include "platform/profilefile.h"
#include "platform/sunveilerror.h"

#include <array>

namespace {

const QString Section = QStringLiteral("Settings");

struct Key
{
    const char16_t *name;
    QString SettingsValues::*value;
};

// The count must equal the entries listed. Load and save both walk this table, so a new setting
// needs a SettingsValues field and a line here.
constexpr std::array<Key, 22> Keys = {{
    {u"ShowTime", &SettingsValues::showTime},
    {u"Invertal", &SettingsValues::invertal},
    {u"Color", &SettingsValues::color},
    {u"Font", &SettingsValues::font},
    {u"FontSize", &SettingsValues::fontSize},
    {u"Location", &SettingsValues::location},
    {u"AutoStart", &SettingsValues::autoStart},
    {u"Options", &SettingsValues::options},
    {u"PauseUntil", &SettingsValues::pauseUntil},
    {u"QuietFrom", &SettingsValues::quietFrom},
    {u"QuietTo", &SettingsValues::quietTo},
    {u"ShowDays", &SettingsValues::showDays},
    {u"HoldBackFullScreen", &SettingsValues::holdBackFullScreen},
    {u"HoldBackIdleMinutes", &SettingsValues::holdBackIdleMinutes},
    {u"Outline", &SettingsValues::outline},
    {u"OutlineColor", &SettingsValues::outlineColor},
    {u"Shadow", &SettingsValues::shadow},
    {u"ShadowColor", &SettingsValues::shadowColor},
    {u"FadeMs", &SettingsValues::fadeMs},
    {u"Screen", &SettingsValues::screen},
    {u"Order", &SettingsValues::order},
    {u"Announce", &SettingsValues::announce},
}};

} // namespace

SettingsFile::SettingsFile(QString path)
    : m_path(std::move(path))
{}

SettingsValues SettingsFile::load() const
{
    QList<QString> names;
    for (const Key &key : Keys)
        names.append(QString::fromUtf16(key.name));
    const QList<QString> read = ProfileFile(m_path).readStrings(Section, names);
    SettingsValues values;
    for (std::size_t i = 0; i < Keys.size(); ++i)
        values.*Keys[i].value = read.at(static_cast<qsizetype>(i));
    return values;
}

bool SettingsFile::save(const SettingsValues &values) const
{
    QList<ProfileFile::Entry> entries;
    for (const Key &key : Keys)
        entries.append({QString::fromUtf16(key.name), values.*key.value});
    try {
        ProfileFile(m_path).writeStrings(Section, entries);
        return true;
    } catch (const SunveilError &) {
        return false;
    }
}
