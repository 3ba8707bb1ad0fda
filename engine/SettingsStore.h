#pragma once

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

// String-table ids of the sections and value names.
enum SettingId {
    IDS_SEC_PLAYERS = 57393,
    IDS_SEC_VIEW = 57394,
    IDS_SEC_RULE = 57395,
    IDS_COMPANY = 57400,
    IDS_APP_TITLE = 57344,
    IDS_VAL_AUTOSTART = 57404,
    IDS_VAL_BKGNDCOLOR = 57408,
    IDS_VAL_CURBACKID = 57409,
    IDS_VAL_CUSTOMCOLOR = 57410,
    IDS_VAL_ANIMATIONSPEED = 57411,
    IDS_VAL_THINKINGTIME = 57412,
    IDS_VAL_SORT = 57413,
    IDS_VAL_WNDWIDTH = 57414,
    IDS_VAL_WNDHEIGHT = 57415,
    IDS_VAL_ADVISE = 57416,
    IDS_VAL_PLAYER = 57417,
    IDS_VAL_SKILL = 57418,
    IDS_VAL_ACTIVE = 57419,
    IDS_VAL_LEAD = 57420,
    IDS_VAL_TRUMPJ = 57421,
};
