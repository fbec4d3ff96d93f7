/*
 * Writes trace lines to real files and reads back what arrived. A `Trace` is opened with a path
 * and a clock function; each write asks the clock for the time and adds one line, and closing adds
 * the "end" line. Failures show at two points: a path that cannot be opened makes `open` return
 * false, while data that cannot be stored is known from `hasFailed` after `close`.
 */
#include "desktop/Trace.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

TEST(Trace, LinesCarryTheTimeWithThreeDecimals)
{
    // mkstemp replaces the X's in place and creates the file. Just the name is needed, so the
    // descriptor is closed and the trace opens the path itself.
    char path[] = "/tmp/ovindo-trace-XXXXXX";
    int fd = ::mkstemp(path);
    ASSERT_GE(fd, 0);
    ::close(fd);

    double now = 0;
    {
        ov::Trace trace;
        // The clock captures `now` by reference, so changing the variable moves the trace's time.
        // `now` is declared outside the block and so outlives the trace.
        ASSERT_TRUE(trace.open(path, [&now] { return now; }));
        trace.write("scene", "MenuScene");
        now = 0.3;
        trace.write("effect", "click.mp3");
        // 2 + 1/60 is 2.01666..., written as 2.017: times are rounded, not cut.
        now = 2.0 + 1.0 / 60.0;
        trace.write("stopall");
        // A line break in the text is written as a backslash and n, so one write stays one line
        // for whoever reads the trace line by line.
        trace.write("log", "two\nlines");
        now = 12.3456;
        trace.close();
        trace.write("log", "after close is dropped");
    }
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "0.000 scene MenuScene\n"
                          "0.300 effect click.mp3\n"
                          "2.017 stopall\n"
                          "2.017 log two\\nlines\n"
                          "12.346 end\n");
    std::remove(path);
}

TEST(Trace, UnwritablePathIsReported)
{
    ov::Trace trace;
    EXPECT_FALSE(trace.open("/nonexistent-dir/trace.txt", [] { return 0.0; }));
    EXPECT_FALSE(trace.isOpen());
}

TEST(Trace, AFullDiskIsReportedAtTheEnd)
{
    ov::Trace trace;
    // /dev/full can be opened, but storing data in it fails. Buffered output may not notice before
    // it is flushed, so the failure is asked for after `close`.
    ASSERT_TRUE(trace.open("/dev/full", [] { return 0.0; }));
    trace.write("scene", "CoverScene");
    trace.close();
    EXPECT_TRUE(trace.hasFailed());
}

} // namespace
