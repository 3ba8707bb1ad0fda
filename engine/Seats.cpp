#include "engine/SettingsStore.h"
#include "engine/ZelDoc.h"
#include "resources/ResourceIds.h"
#include "resources/StringTable.h"

namespace {

// "Skill" + 4 gives "Skill4".
std::string SeatKey(int stemId, int seatNo) { return StringTable::Name(stemId) + std::to_string(seatNo); }

// The game stores a seat's default name in the language in use. A stored
// name that is this seat's default in any language the game speaks reads
// as the default in the language in use now; every other name, another
// seat's default included, is kept as the player typed it. (A player who
// types the other language's default for the same seat sees it as this
// language's default: the store cannot tell the two apart.)
std::string StoredName(int seat, const std::string& stored)
{
    const int id = IDS_DEFAULT_NAME0 + seat;
    return StringTable::IsTextInAnyLanguage(id, stored) ? LoadString(id) : stored;
}

} // namespace

void CZelDoc::CreateSeats()
{
    const std::string& section = StringTable::Name(IDS_SEC_PLAYERS);
    for (int i = 0; i < kSeatCount; ++i) {
        const int n = i + 1;
        CPlayer& seat = Seat(i);
        const auto skill = static_cast<unsigned>(m_store.ReadInt(section, SeatKey(IDS_VAL_SKILL, n), kBeginnerSkill));
        seat.Skill = skill <= kMasterSkill ? static_cast<int>(skill) : kExpertSkill;
        seat.bActive = m_store.ReadInt(section, SeatKey(IDS_VAL_ACTIVE, n), 1) != 0 ? 1 : 0;
        seat.bComputer = i < kHumanSeat ? 1 : 0;
        seat.Name = StoredName(i, m_store.ReadText(section, SeatKey(IDS_VAL_PLAYER, n), LoadString(IDS_DEFAULT_NAME0 + i)));
        seat.SeatNo = n;
    }
    ClearScores();
}

void CZelDoc::SaveSeats()
{
    const std::string& section = StringTable::Name(IDS_SEC_PLAYERS);
    for (int i = 0; i < kSeatCount; ++i) {
        const int n = i + 1;
        const CPlayer& seat = Seat(i);
        m_store.WriteText(section, SeatKey(IDS_VAL_PLAYER, n), seat.Name);
        m_store.WriteInt(section, SeatKey(IDS_VAL_SKILL, n), seat.Skill);
        // Only the left and right seats can be switched off in the game.
        if (i == 0 || i == 2)
            m_store.WriteInt(section, SeatKey(IDS_VAL_ACTIVE, n), seat.bActive);
    }
}

std::string SeatLabel(int seat) { return LoadString(IDS_SEAT_LABEL0 + seat); }
