// levelsheet: the whole game on one page. Every level of the table is played headless: its
// opening, and the moment of the win with its committed solution, taken through the built host, go
// into one contact-sheet picture; the thrown-aside runs and the solution's seeds are played in the
// solver's in-process workers, which end every run as the host does. A table says for each level
// how many bodies it has, its covers, whether it stands untouched, whether it is lost with its
// covers thrown aside, whether its solution wins under five seeds, and the difficulty the solver
// measured (the share of random placements that won, from the solution's comment).
//
//   levelsheet [--out DIR] [--jobs N] [--host PATH]
//
// Writes DIR/levelsheet.png and DIR/levelsheet.md (default DIR: levelsheet in the current
// folder) and prints the table. The exit code is 1 when a laid-out level fails any check.

#include "tools/levelcheck/LevelRun.h"
#include "tools/solver/HostPlay.h"
#include "tools/solver/Placement.h"
#include "tools/solver/PlayWorkers.h"

#include "physics/PhysicsDefs.h"
#include "physics/levels/LevelTable.h"
#include "shape/GameShape.h"

#include <cairo.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// Thrown-aside runs of a level, one a side.
constexpr int kAsideRuns = int(std::size(ThrownAside::kSides));
/// The run quits this long after a picture is taken, in seconds.
constexpr double kQuitAfterShot = 0.05;
/// When the opening is taken: the scene has faded in and offers its first cover, in seconds.
constexpr double kOpeningShot = 1.3;
/// The win is taken this long after the winning eggs start to smile, in seconds.
constexpr double kAfterWin = 0.3;
// "Stands": untouched for 10 s, settled after 2 s; an egg may drift half its size.
constexpr float kSettle = 2.0f;
constexpr float kUntouched = 10.0f;
constexpr float kEggDrift = b2Element::kEggDiameter / 2;
// The sheet: each level a cell of two thumbnails side by side with a caption above.
constexpr int kThumbWidth = 240;
constexpr int kThumbHeight = 160;
constexpr int kGap = 8;
constexpr int kCaption = 22;
constexpr int kColumns = 4;
constexpr double kCaptionSize = 14.0;
constexpr double kPlaceholderSize = 18.0;

struct Row {
    const levels::Level* level = nullptr;
    int bodies = 0;
    bool stands = false;
    int lostAside = 0; ///< sides (of 2) where the thrown-aside covers lost the level
    bool hasSolution = false;
    int seedWins = 0;
    std::string difficulty = "-";
    fs::path opening;
    fs::path win;

    bool laidOut() const { return level->laidOut(); }
    bool proven() const { return stands && lostAside == kAsideRuns && seedWins == kSolutionSeeds; }
};

std::string levelStem(const levels::Level& level)
{
    char name[16];
    std::snprintf(name, sizeof name, "%d-%02d", level.box, level.stage);
    return name;
}

std::string coverNames(const levels::Level& level)
{
    static const char* const kNames[] = {"box", "box2", "barrel", "drum", "tyre", "tyre2", "triangle", "triangle"};
    std::string names;
    for (levels::CoverPiece piece : level.covers) {
        if (!names.empty()) names += ", ";
        names += kNames[int(piece)];
    }
    return names;
}

/// The difficulty written into the solution's comment ("N of M random placements won (x%)."), as
/// "x% (N of M)". The count is the "N of M" right before the words, wherever the sentence starts.
std::string difficultyOf(const std::string& script)
{
    const std::string marker = " random placements won (";
    const size_t at = script.find(marker);
    if (at == std::string::npos) return "-";
    const size_t start = at + marker.size();
    const size_t end = script.find(')', start);
    if (end == std::string::npos) return "-";
    // Back over the "M", the " of " and the "N".
    const auto digitsBefore = [&](size_t stop) {
        size_t first = stop;
        while (first > 0 && std::isdigit(static_cast<unsigned char>(script[first - 1]))) --first;
        return first;
    };
    const std::string of = " of ";
    const size_t total = digitsBefore(at);
    if (total == at || total < of.size() || script.compare(total - of.size(), of.size(), of) != 0) return "-";
    const size_t won = digitsBefore(total - of.size());
    if (won == total - of.size()) return "-";
    return script.substr(start, end - start) + " (" + script.substr(won, at - won) + ")";
}

class Sheet final {
public:
    Sheet(std::string host, fs::path out, PlayWorkers& plays)
        : host_(std::move(host)), out_(std::move(out)), plays_(plays)
    {}

    /// Bodies and the stand check, in the bare world the play scene steps (the engine's caches
    /// are not shared between threads: the main thread only).
    static void measureStands(Row& row)
    {
        const levels::Level& level = *row.level;
        if (!level.laidOut()) return;
        LevelRun run(level.box, level.stage);
        row.bodies = int(run.bodies().size());
        run.run(kSettle);
        const std::vector<LevelRun::BodyState> settled = run.bodies();
        run.run(kUntouched - kSettle);
        const std::vector<LevelRun::BodyState> now = run.bodies();
        row.stands = now.size() == settled.size();
        for (size_t i = 0; row.stands && i < now.size(); ++i) {
            if (now[i].fellOut) row.stands = false;
            if (now[i].tag == TAG_EGG && now[i].position.distance(settled[i].position) > kEggDrift) row.stands = false;
        }
    }

    /// Everything played: lost unprotected and the solution under each seed in-process (worker
    /// `worker` of the play workers), the opening and the moment of the win through the host, which
    /// takes the screenshots.
    void measurePlays(Row& row, int worker) const
    {
        const levels::Level& level = *row.level;
        if (!level.laidOut()) return;
        const std::string stem = levelStem(level);

        PlayRequest request;
        request.host = host_;
        request.box = level.box;
        request.stage = level.stage;
        request.workDir = workDir(worker);

        // Lost unprotected, on either side (after the level's opening pages, if it has any).
        for (float side : ThrownAside::kSides) {
            const ThrownAside aside = thrownAside(level.box, level.stage, level.covers.size(), side);
            request.script = aside.script;
            request.seed = 1;
            request.frameLimit = aside.frameLimit;
            row.lostAside += plays_.play(worker, request).end == PlayResult::End::Lost ? 1 : 0;
        }
        request.frameLimit = 0;

        // The opening: the level as the player first sees it, past its opening pages if it has any.
        const fs::path shots = out_ / "shots";
        request.shotsDir = shots.string();
        const LevelOpening opening = levelOpening(level.box, level.stage);
        const double shotTime = std::max(kOpeningShot, opening.coversFrom);
        request.script = opening.taps + std::to_string(shotTime) + " shot " + stem + "-open\n"
                         + std::to_string(shotTime + kQuitAfterShot) + " quit\n";
        request.runToEnd = true;
        playLevel(request);
        row.opening = shots / (stem + "-open.png");
        request.shotsDir.clear();

        // The solution under each seed, then the moment of its win.
        std::string solution;
        row.hasSolution = readScriptFile((fs::path(OVINDO_SOLUTIONS) / (stem + ".script")).string(), solution);
        if (!row.hasSolution) return;
        row.difficulty = difficultyOf(solution);
        request.script = solution;
        double winTime = -1;
        for (int seed = 1; seed <= kSolutionSeeds; ++seed) {
            request.seed = unsigned(seed);
            const PlayResult result = plays_.play(worker, request);
            if (!result.won()) continue;
            row.seedWins += 1;
            if (winTime < 0) winTime = result.winTime;
        }
        if (winTime < 0) return;
        std::string prefix, error;
        const std::optional<Placement> placement =
            placementFromScript(solution, int(level.covers.size()), prefix, error);
        if (!placement) return;
        char tail[96];
        std::snprintf(tail, sizeof tail, "%.3f shot %s-win\n%.3f quit\n", winTime + kAfterWin, stem.c_str(),
                      winTime + kAfterWin + 0.05);
        request.seed = 1;
        request.shotsDir = shots.string();
        request.script = placement->script({}, prefix, 0) + tail;
        playLevel(request);
        row.win = shots / (stem + "-win.png");
    }

    std::string workDir(int worker) const
    {
        return (fs::temp_directory_path()
                / ("ovindo-levelsheet-" + std::to_string(getpid()) + "-" + std::to_string(worker)))
            .string();
    }

    bool drawSheet(const std::vector<Row>& rows) const
    {
        const int cellWidth = 2 * kThumbWidth + kGap;
        const int cellHeight = kCaption + kThumbHeight;
        const int rowsOfCells = (int(rows.size()) + kColumns - 1) / kColumns;
        const int width = kColumns * cellWidth + (kColumns + 1) * kGap;
        const int height = rowsOfCells * cellHeight + (rowsOfCells + 1) * kGap;
        cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
        cairo_t* cr = cairo_create(sheet);
        cairo_set_source_rgb(cr, 0.16, 0.16, 0.18);
        cairo_paint(cr);
        cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        for (size_t i = 0; i < rows.size(); ++i) {
            const Row& row = rows[i];
            const double x = kGap + double(int(i) % kColumns) * (cellWidth + kGap);
            const double y = kGap + double(int(i) / kColumns) * (cellHeight + kGap);
            std::string caption = "Level " + std::to_string(row.level->number()) + "  (" + levelStem(*row.level) + ")";
            if (row.laidOut()) caption += row.proven() ? "  proven, " + row.difficulty : "  NOT PROVEN";
            cairo_set_font_size(cr, kCaptionSize);
            if (row.laidOut() && !row.proven())
                cairo_set_source_rgb(cr, 1.0, 0.45, 0.4);
            else
                cairo_set_source_rgb(cr, 0.92, 0.92, 0.92);
            cairo_move_to(cr, x, y + kCaption - 6);
            cairo_show_text(cr, caption.c_str());
            thumbnail(cr, row.opening, x, y + kCaption, row.laidOut() ? "no picture" : "no layout yet");
            thumbnail(cr, row.win, x + kThumbWidth + kGap, y + kCaption,
                      !row.laidOut()    ? ""
                      : row.hasSolution ? "no win"
                                        : "no solution");
        }
        cairo_destroy(cr);
        const bool ok = cairo_surface_write_to_png(sheet, (out_ / "levelsheet.png").c_str()) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(sheet);
        return ok;
    }

private:
    static void thumbnail(cairo_t* cr, const fs::path& picture, double x, double y, const std::string& missing)
    {
        cairo_surface_t* image = nullptr;
        if (!picture.empty() && fs::exists(picture)) image = cairo_image_surface_create_from_png(picture.c_str());
        if (image && cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, double(kThumbWidth) / cairo_image_surface_get_width(image),
                        double(kThumbHeight) / cairo_image_surface_get_height(image));
            cairo_set_source_surface(cr, image, 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
        } else {
            cairo_set_source_rgb(cr, 0.26, 0.26, 0.29);
            cairo_rectangle(cr, x, y, kThumbWidth, kThumbHeight);
            cairo_fill(cr);
            cairo_set_source_rgb(cr, 0.6, 0.6, 0.6);
            cairo_set_font_size(cr, kPlaceholderSize);
            cairo_text_extents_t extents;
            cairo_text_extents(cr, missing.c_str(), &extents);
            cairo_move_to(cr, x + (kThumbWidth - extents.width) / 2, y + kThumbHeight / 2.0);
            cairo_show_text(cr, missing.c_str());
        }
        if (image) cairo_surface_destroy(image);
    }

    std::string host_;
    fs::path out_;
    PlayWorkers& plays_;
};

std::string yesNo(bool yes) { return yes ? "yes" : "NO"; }

} // namespace

int main(int argc, char** argv)
{
    fs::path out = "levelsheet";
    std::string host = OVINDO_HOST;
    const unsigned cores = std::thread::hardware_concurrency();
    int jobs = cores ? int(cores) : 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (arg == "--host" && i + 1 < argc) {
            host = argv[++i];
        } else if (arg == "--jobs" && i + 1 < argc) {
            jobs = std::max(1, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: levelsheet [--out DIR] [--jobs N] [--host PATH]\n");
            return 2;
        }
    }
    std::error_code error;
    fs::create_directories(out / "shots", error);
    if (!LevelRun::loadAtlases(OVINDO_RESOURCE_ROOT))
        std::fprintf(stderr, "levelsheet: the atlases under %s did not all load\n", OVINDO_RESOURCE_ROOT);

    std::vector<Row> rows;
    for (const levels::Level& level : levels::all()) {
        Row row;
        row.level = &level;
        rows.push_back(row);
    }
    for (Row& row : rows) Sheet::measureStands(row);
    // One play worker per job, forked with the atlases loaded and before any thread starts.
    PlayWorkers plays(jobs);
    Sheet sheet(host, out, plays);
    std::atomic<size_t> next{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < jobs; ++w)
        workers.emplace_back([&, w] {
            for (size_t i; (i = next++) < rows.size();) sheet.measurePlays(rows[i], w);
        });
    for (std::thread& worker : workers) worker.join();

    std::ostringstream table;
    table << "| level | box-stage | bodies | covers | stands | lost unprotected | solved | difficulty |\n"
          << "|---|---|---|---|---|---|---|---|\n";
    bool allProven = true;
    for (const Row& row : rows) {
        const levels::Level& level = *row.level;
        table << "| " << level.number() << " | " << levelStem(level) << " | ";
        if (!row.laidOut()) {
            table << "- | " << coverNames(level) << " | no layout yet | | | |\n";
            continue;
        }
        allProven = allProven && row.proven();
        table << row.bodies << " | " << coverNames(level) << " | " << yesNo(row.stands) << " | "
              << (row.lostAside == kAsideRuns
                      ? "yes"
                      : "NO (" + std::to_string(row.lostAside) + " of " + std::to_string(kAsideRuns) + " sides)")
              << " | "
              << (row.hasSolution ? std::to_string(row.seedWins) + " of " + std::to_string(kSolutionSeeds) + " seeds"
                                  : "NO solution")
              << " | " << row.difficulty << " |\n";
    }
    std::fputs(table.str().c_str(), stdout);
    std::ofstream(out / "levelsheet.md") << "# The levels\n\n![every level](levelsheet.png)\n\n" << table.str();
    if (!sheet.drawSheet(rows)) {
        std::fprintf(stderr, "levelsheet: cannot write %s\n", (out / "levelsheet.png").c_str());
        return 2;
    }
    std::printf("written: %s and %s\n", (out / "levelsheet.png").c_str(), (out / "levelsheet.md").c_str());
    return allProven ? 0 : 1;
}
