#pragma once

#include "resources/ResourceIds.h"

#include <map>
#include <optional>
#include <string>
#include <utility>

// The per-user settings store: named integer and text values in named
// sections. Implementations never throw; a value that is missing or cannot
// be read as the asked type gives the default.
class CSettingsStore {
public:
    virtual ~CSettingsStore() = default;
    virtual int ReadInt(const std::string& section, const std::string& name, int def) = 0;
    virtual std::string ReadText(const std::string& section, const std::string& name, const std::string& def) = 0;
    virtual void WriteInt(const std::string& section, const std::string& name, int value) = 0;
    virtual void WriteText(const std::string& section, const std::string& name, const std::string& text) = 0;
    // Makes every write so far permanent; false when the store could not be
    // written (the previous contents are then left whole).
    virtual bool Flush() { return true; }
};

// A store in memory, for tests and the headless tools.
class CMemorySettings : public CSettingsStore {
public:
    using Value = std::pair<std::optional<int>, std::optional<std::string>>;

    int ReadInt(const std::string& section, const std::string& name, int def) override;
    std::string ReadText(const std::string& section, const std::string& name, const std::string& def) override;
    void WriteInt(const std::string& section, const std::string& name, int value) override;
    void WriteText(const std::string& section, const std::string& name, const std::string& text) override;

    bool Has(const std::string& section, const std::string& name) const;
    std::map<std::string, Value> values; // key "Section/Name"
};

// The accessors of the application object: section and value by string-table
// id, looked up before each access.
int ReadIntSetting(CSettingsStore& store, int sectionId, int valueId, int def);
std::string ReadTextSetting(CSettingsStore& store, int sectionId, int valueId, const std::string& def);
void WriteIntSetting(CSettingsStore& store, int sectionId, int valueId, int value);
void WriteTextSetting(CSettingsStore& store, int sectionId, int valueId, const std::string& text);
