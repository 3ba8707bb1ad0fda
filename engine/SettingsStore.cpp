/*
 * Keeps settings in a map in memory, and gives callers that hold string-table ids a way into
 * whichever store they have. Each entry has an integer half and a text half, and a write fills one
 * and empties the other. The id functions turn both ids into names and pass the call on, adding no
 * check of their own.
 */
#include "engine/SettingsStore.h"

#include "resources/StringTable.h"

namespace {

std::string Key(const std::string& section, const std::string& name) { return section + "/" + name; }

} // namespace

int CMemorySettings::ReadInt(const std::string& section, const std::string& name, int def)
{
    const auto it = values.find(Key(section, name));
    // An entry last written as text has an empty integer half, so it gives def although Has
    // reports it.
    return it != values.end() && it->second.first ? *it->second.first : def;
}

std::string CMemorySettings::ReadText(const std::string& section, const std::string& name, const std::string& def)
{
    const auto it = values.find(Key(section, name));
    return it != values.end() && it->second.second ? *it->second.second : def;
}

void CMemorySettings::WriteInt(const std::string& section, const std::string& name, int value)
{
    // The whole pair is replaced: after WriteText and then WriteInt under one name, ReadText gives
    // its default again.
    values[Key(section, name)] = {value, std::nullopt};
}

void CMemorySettings::WriteText(const std::string& section, const std::string& name, const std::string& text)
{
    values[Key(section, name)] = {std::nullopt, text};
}

bool CMemorySettings::Has(const std::string& section, const std::string& name) const
{
    return values.count(Key(section, name)) != 0;
}

int ReadIntSetting(CSettingsStore& store, int sectionId, int valueId, int def)
{
    return store.ReadInt(StringTable::Name(sectionId), StringTable::Name(valueId), def);
}

std::string ReadTextSetting(CSettingsStore& store, int sectionId, int valueId, const std::string& def)
{
    return store.ReadText(StringTable::Name(sectionId), StringTable::Name(valueId), def);
}

void WriteIntSetting(CSettingsStore& store, int sectionId, int valueId, int value)
{
    store.WriteInt(StringTable::Name(sectionId), StringTable::Name(valueId), value);
}

void WriteTextSetting(CSettingsStore& store, int sectionId, int valueId, const std::string& text)
{
    store.WriteText(StringTable::Name(sectionId), StringTable::Name(valueId), text);
}
