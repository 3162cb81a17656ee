// The rules of the month's figures as the program's settings give them: the default working day
// and the break. Read without writing, so that a month shown (or printed by tarvelo-card from the
// program's INI) never changes the settings file.
#pragma once

#include "storage/profile_store.h"
#include "timecard/month_sheet.h"

// A stored time that is no time of day (25:00, 9) counts as its built-in default, as the Settings
// dialog shows it.
WorkRules ReadWorkRules(const CProfileStore& profile);

// The rules of the built-in defaults: 09:30 to 18:30 with an hour's break.
WorkRules GetDefaultWorkRules();
