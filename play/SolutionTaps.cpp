/*
 * Turns a solution script into the points its cover taps touch, reading one command a line and
 * giving up at the first malformed one.
 */
#include "play/SolutionTaps.h"

#include "core/Format.h"

#include <cmath>
#include <locale>
#include <sstream>

namespace play {

std::string solutionFile(int box, int stage) { return ov::format("solutions/%d-%02d.script", box, stage); }

bool readCoverTaps(const std::string& text, int openingTaps, std::vector<ov::Vec2>* taps, std::string* error)
{
    taps->clear();
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    int tapsSeen = 0;
    auto refuse = [&](const char* why) {
        *error = ov::format("line %d: %s", number, why);
        // Taps read before the bad line are dropped, so a failure leaves no partial list.
        taps->clear();
        return false;
    };
    while (std::getline(lines, line)) {
        ++number;
        std::istringstream words(line);
        // In the classic locale "4.92" is read with a point, whatever the program's global locale
        // is.
        words.imbue(std::locale::classic());
        std::string first;
        if (!(words >> first) || first[0] == '#') continue;
        std::istringstream timeWord(first);
        timeWord.imbue(std::locale::classic());
        double time = 0;
        // The word must be a number to its very end, so "4.92s" is refused.
        if (!(timeWord >> time) || !timeWord.eof() || !std::isfinite(time)) return refuse("no time before the command");
        std::string command;
        if (!(words >> command)) return refuse("a time without a command");
        if (command != "tap") continue;
        float x = 0, y = 0;
        std::string more;
        if (!(words >> x >> y) || !std::isfinite(x) || !std::isfinite(y) || (words >> more))
            return refuse("a tap needs two numbers");
        // With openingTaps 2 the first two taps are counted but not stored, and the third is the
        // first cover.
        if (tapsSeen++ >= openingTaps) taps->emplace_back(x, y);
    }
    return true;
}

} // namespace play
