#pragma once

#include <QString>
#include <memory>
#include <optional>

namespace tq {

class Recordset;

// The program-wide values; alive for one run, nothing is stored between runs.
struct AppState {
    int langBase = 0;                 // 16, 116, 216, 316; set by the language screen
    qint16 databaseSlot = 0;          // 0 = no choice yet (counts as slot 1)
    QString databasePath;             // never empty once the main menu has loaded
    int sentenceCount = 0;            // 0 or 20, 30, 40, 50
    int delayMs = 0;                  // 0 or 10000, 20000, 30000
    int itemCount = 0;
    int correctCount = 0;
    double scorePercent = 0;
    int itemNumber = 0;
    bool aboutShown = false;
    // A topic menu row that the Practice screen opens on, taken (and cleared)
    // by its next load; set by the Progress window's Practise.
    std::optional<int> practiceTopicRequest;
};

} // namespace tq
