/*
 * Builds two emitter descriptions in memory and saves each as an XML property list. Settings
 * common to both weathers come from one helper, and snow and rain append their own integers and
 * reals to the copy it returns. The result is turned into text in one go and then written to disk,
 * so building and rendering touch no files. The lists are plain vectors, so the order in which
 * settings are appended is the order in the output, and the same code gives the same text on each
 * run.
 */
#include "ParticleWriter.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

namespace resgen {

namespace {

// Settings of one emitter, grouped by the XML element they become. Vectors of pairs keep insertion
// order and accept duplicates, so a key must be added once only: appending it again would put the
// same key twice into the dictionary instead of replacing the first value.
struct Emitter {
    std::string texture;
    std::vector<std::pair<std::string, double>> reals;
    std::vector<std::pair<std::string, int>> integers;
};

// Flattens the three groups into one list of key and ready-made element, then prints that list in
// a single loop. The order is reals, integers, texture name. Keys and the texture name go into the
// XML unescaped, so they must not contain characters such as & or <.
std::string render(const Emitter& e)
{
    std::ostringstream o;
    o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\">\n<dict>\n";
    std::vector<std::pair<std::string, std::string>> all;
    for (const auto& r : e.reals) {
        char buf[64];
        // %g drops trailing zeros and keeps six significant digits: 0.95 becomes <real>0.95</real>
        // and 270 becomes <real>270</real>. A value needing more digits would be rounded here. The
        // decimal mark follows the C locale, so the numeric locale has to stay the default one for
        // the file to hold valid reals.
        std::snprintf(buf, sizeof buf, "<real>%g</real>", r.second);
        all.emplace_back(r.first, buf);
    }
    // Integers get their own element type instead of passing through the real formatting, which is
    // why the emitter keeps them in a separate list.
    for (const auto& i : e.integers) all.emplace_back(i.first, "<integer>" + std::to_string(i.second) + "</integer>");
    all.emplace_back("textureFileName", "<string>" + e.texture + "</string>");
    for (const auto& kv : all) o << "\t<key>" << kv.first << "</key>\n\t" << kv.second << "\n";
    o << "</dict>\n</plist>\n";
    return o.str();
}

// Settings shared by both weathers: emitted along the top edge across the whole screen width.
Emitter base(const std::string& texture)
{
    Emitter e;
    e.texture = texture;
    e.integers = {{"emitterType", 0}, {"blendFuncSource", 770}, {"blendFuncDestination", 771}};
    // A source at x = 0 with a variance of 260 and no vertical variance makes a flat line, not an
    // area. The radial and tangential variances are each written under two spellings, Accel and
    // Acceleration; change both together so that a reader of either key gets the same value.
    e.reals = {{"duration", -1},
               {"sourcePositionx", 0},
               {"sourcePositiony", 0},
               {"sourcePositionVariancex", 260},
               {"sourcePositionVariancey", 0},
               {"radialAcceleration", 0},
               {"radialAccelVariance", 0},
               {"radialAccelerationVariance", 0},
               {"tangentialAcceleration", 0},
               {"tangentialAccelVariance", 0},
               {"tangentialAccelerationVariance", 0}};
    return e;
}

// Slow, long-lived flakes. If the emitter keeps its 110 particles in use, a mean life of 7 seconds
// means about 110 / 7, or 16, new flakes per second; raising the lifespan without raising the
// maximum thins the snowfall.
Emitter snow()
{
    Emitter e = base("particle_snow.png");
    e.integers.emplace_back("maxParticles", 110);
    // Gravity is negative in y, so y points up and an angle of 270 is straight down. An average
    // flake falls about 28 * 7 + 6 * 49 / 2 = 343 units in its life, so speed, lifespan and
    // gravity together decide how far down the screen the snow reaches.
    const std::vector<std::pair<std::string, double>> more = {{"particleLifespan", 7},
                                                              {"particleLifespanVariance", 2},
                                                              {"angle", 270},
                                                              {"angleVariance", 12},
                                                              {"speed", 28},
                                                              {"speedVariance", 10},
                                                              {"gravityx", 4},
                                                              {"gravityy", -6},
                                                              {"startParticleSize", 7},
                                                              {"startParticleSizeVariance", 4},
                                                              {"finishParticleSize", 5},
                                                              {"finishParticleSizeVariance", 2},
                                                              {"rotationStart", 0},
                                                              {"rotationStartVariance", 180},
                                                              {"rotationEnd", 90},
                                                              {"rotationEndVariance", 180},
                                                              {"startColorRed", 1},
                                                              {"startColorGreen", 1},
                                                              {"startColorBlue", 1},
                                                              {"startColorAlpha", 0.95},
                                                              {"startColorVarianceRed", 0},
                                                              {"startColorVarianceGreen", 0},
                                                              {"startColorVarianceBlue", 0},
                                                              {"startColorVarianceAlpha", 0.05},
                                                              {"finishColorRed", 1},
                                                              {"finishColorGreen", 1},
                                                              {"finishColorBlue", 1},
                                                              {"finishColorAlpha", 0.35},
                                                              {"finishColorVarianceRed", 0},
                                                              {"finishColorVarianceGreen", 0},
                                                              {"finishColorVarianceBlue", 0},
                                                              {"finishColorVarianceAlpha", 0}};
    // Appended behind the shared settings. None of the keys above occurs in the shared list, and
    // that has to stay so, because nothing here overrides an earlier entry.
    e.reals.insert(e.reals.end(), more.begin(), more.end());
    return e;
}

// Fast, short-lived drops: 160 particles with a mean life of 1.6 seconds allow about 100 new drops
// per second, roughly six times the rate of the snow with a maximum that is less than half as
// large again.
Emitter rain()
{
    Emitter e = base("particle_rain.png");
    e.integers.emplace_back("maxParticles", 160);
    // An angle of 255 leans 15 degrees from straight down towards negative x, the side gravityx
    // also pulls to. Start and end rotation are both -15 without variance, so each streak keeps
    // one tilt for life; change the angle and both rotations together. An average drop falls about
    // 240 * cos(15) * 1.6 + 120 * 1.6 * 1.6 / 2, or 525 units.
    const std::vector<std::pair<std::string, double>> more = {{"particleLifespan", 1.6},
                                                              {"particleLifespanVariance", 0.3},
                                                              {"angle", 255},
                                                              {"angleVariance", 3},
                                                              {"speed", 240},
                                                              {"speedVariance", 30},
                                                              {"gravityx", -20},
                                                              {"gravityy", -120},
                                                              {"startParticleSize", 9},
                                                              {"startParticleSizeVariance", 3},
                                                              {"finishParticleSize", 9},
                                                              {"finishParticleSizeVariance", 2},
                                                              {"rotationStart", -15},
                                                              {"rotationStartVariance", 0},
                                                              {"rotationEnd", -15},
                                                              {"rotationEndVariance", 0},
                                                              {"startColorRed", 0.8},
                                                              {"startColorGreen", 0.9},
                                                              {"startColorBlue", 1},
                                                              {"startColorAlpha", 0.75},
                                                              {"startColorVarianceRed", 0},
                                                              {"startColorVarianceGreen", 0},
                                                              {"startColorVarianceBlue", 0},
                                                              {"startColorVarianceAlpha", 0.1},
                                                              {"finishColorRed", 0.8},
                                                              {"finishColorGreen", 0.9},
                                                              {"finishColorBlue", 1},
                                                              {"finishColorAlpha", 0.5},
                                                              {"finishColorVarianceRed", 0},
                                                              {"finishColorVarianceGreen", 0},
                                                              {"finishColorVarianceBlue", 0},
                                                              {"finishColorVarianceAlpha", 0}};
    e.reals.insert(e.reals.end(), more.begin(), more.end());
    return e;
}

// Creates or overwrites the file. The directory must already exist, since opening a stream does
// not create one.
bool save(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    // A failed open leaves the stream in its failed state and the insertion above then does
    // nothing, so this one test covers an unopened file as well as a failed insertion.
    if (!out) {
        std::fprintf(stderr, "resgen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace

// The && stops at the first failure: when the snow file cannot be written, the rain file is not
// attempted, so at most one message is printed and the caller counts one problem.
bool ParticleWriter::writeAll(const std::string& dir)
{
    return save(dir + "/snow.plist", render(snow())) && save(dir + "/rain.plist", render(rain()));
}

} // namespace resgen
