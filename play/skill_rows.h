#pragma once

// The game file's keys of the skill records (play/skill_record.h), rows of the record codec in the
// statistics section: one "SkillRule%i" per rule ("faced,missed,cost,name"), one "SkillSession%i"
// per session kept ("start,hands,missed,cost") and "Luck", the luck totals; the drill's schedule,
// one "DrillItem%i" per item ("box,due,notBefore,key") and "DrillHands". A damaged entry reads as
// none, and an empty record writes no key.

#include "play/record_codec.h"

namespace quintor {

RecordRows SkillRows(const PokerGame& game);

}  // namespace quintor
