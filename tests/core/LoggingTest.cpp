/*
 * Log messages are followed from MDebug to their outputs: the on-screen record, the day's file and
 * the terminal echo. Level masks decide which messages reach the screen and the file, and a
 * limiter thins out a flood from one place. MDebug is set through static calls, so the fixture
 * sets the switches and masks before each test and releases the log afterwards. Tests that read
 * the file release the writer first.
 */
#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "core/LogLimiter.h"
#include "core/LogWriter.h"
#include "core/MDebug.h"
#include "core/ScreenDebug.h"
#include "engine/ScrollRect.h"
#include "tests/core/CoreFixture.h"

namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The name is worked out from the local date at each call. tm_year counts from 1900 and tm_mon
// from 0, hence the two corrections.
std::string TodaysFileName() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return LogWriter::FileNameFor(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

class LoggingTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        MakeMain();
        MDebug::SetScreenDebug(true);
        MDebug::SetWriteLog(false);
        MDebug::SetCurrentScreenLevels(LogLevel::Error);
        MDebug::SetCurrentWriteLevels(LogLevel::Error);
    }
    // The settings and the open log belong to MDebug rather than to the fixture, so they are put
    // back before the base fixture is torn down.
    void TearDown() override {
        MDebug::SetWriteLog(false);
        MDebug::Release();
        CoreTest::TearDown();
    }
    std::filesystem::path LogFile() const { return folder / "log" / TodaysFileName(); }
};

}  // namespace

TEST_F(LoggingTest, AWarningPassesNeitherDefaultMask) {
    LogLines quiet;
    MDebug::SetWriteLog(true);
    MDebug::Warning("careful");
    MDebug::Info("hello");
    MDebug::Release();
    EXPECT_FALSE(ScreenDebug::HasInstance());
    // The absent file also shows that switching writing on does not create one: only a message
    // that passes the mask does.
    EXPECT_FALSE(std::filesystem::exists(LogFile())) << "nothing was written, so no file was made";
    struct Case {
        LogLevel level;
        LogLevel mask;
        bool passes;
    };
    // A mask is a set of levels and not a threshold: the value 3 lets Debug through and still
    // refuses Error.
    for (const Case c : {Case{LogLevel::Warning, LogLevel::Error, false}, Case{LogLevel::Error, LogLevel::Error, true},
                         Case{LogLevel::Info, static_cast<LogLevel>(7), true}, Case{LogLevel::Error, static_cast<LogLevel>(3), false},
                         Case{LogLevel::Debug, static_cast<LogLevel>(3), true}})
        EXPECT_EQ(LogLevelPasses(c.level, c.mask), c.passes) << int(c.level) << " in " << int(c.mask);
}

TEST_F(LoggingTest, TheScreenKeepsTheLast21ErrorsWithTheirStacksAndTheBackKeyHidesThem) {
    LogLines quiet;
    // One error more than the screen keeps: of the 22, "error 1" drops out and "error 2" becomes
    // the oldest.
    for (int i = 1; i <= 22; ++i) MDebug::Error("error " + std::to_string(i));
    ScreenDebug* screen = ScreenDebug::Instance();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->mLines.size(), 21u);
    const ScreenDebug::LogLine& oldest = screen->mLines.front();
    ASSERT_FALSE(oldest.stackTrace.empty());
    EXPECT_EQ(oldest.message, "error 2\n" + oldest.stackTrace) << "the message, a line feed and the stack trace";
    // rfind with position 0 tests only the start of the string, so this asks whether the message
    // begins with "error 22".
    EXPECT_EQ(screen->mLines.back().message.rfind("error 22\n", 0), 0u);
    EXPECT_EQ(screen->mLines.back().type, engine::LogType::Error);
    Frames(1);
    ASSERT_NE(screen->panel(), nullptr);
    EXPECT_TRUE(screen->panel()->visible());
    EXPECT_EQ(screen->panel()->line(0), "error 2");
    EXPECT_EQ(screen->panel()->line(1), oldest.stackTrace.substr(0, oldest.stackTrace.find('\n')))
        << "the stack is drawn under its message";

    // The key is a toggle: the first press hides the panel and the second shows it again.
    backend->Key(engine::KeyCode::Escape);
    Frames(2);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_FALSE(screen->panel()->visible());
    backend->Key(engine::KeyCode::Escape);
    Frames(2);
    EXPECT_TRUE(screen->panel()->visible());
}

TEST_F(LoggingTest, TheScreensColumnHoldsEveryLineOfItsRecordsAndScrollsByItsStripOnly) {
    LogLines quiet;
    for (int i = 1; i <= 21; ++i) MDebug::Error("error " + std::to_string(i));
    Frames(1);
    ScreenDebug* screen = ScreenDebug::Instance();
    const DebugPanel* panel = screen->panel();
    std::size_t rows = 0;
    for (const auto& record : screen->mLines) {
        const std::string& text = record.message;
        // A record has one row per line feed, plus one for a last line without its own. "error
        // 1\nA\nB" has two line feeds and three rows; "error 1\nA\n" has two of each.
        rows += static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + (text.back() == '\n' ? 0 : 1);
    }
    ASSERT_GT(rows, ScreenDebug::kMaxLines) << "stacks make more lines than the box shows";
    EXPECT_EQ(panel->lineCount(), static_cast<int>(rows)) << "no line of a stack is dropped";
    EXPECT_EQ(panel->line(panel->lineCount() - 1).empty(), false);
    engine::ScrollRect* view = panel->scrollView();
    ASSERT_NE(view, nullptr);
    ASSERT_GT(view->scrollRange().y, 0);
    // An offset equal to the scroll range is the bottom of the column, where it stands as long as
    // nobody has scrolled back.
    EXPECT_FLOAT_EQ(view->contentOffset().y, view->scrollRange().y) << "the newest lines show";

    // Only the strip takes touches: a drag on the rest of the box scrolls nothing.
    const engine::Vec3 strip = panel->scrollStrip()->position();
    const engine::Vec3 middle = panel->root()->position();
    // A lower y is further down, so this drags 300 units downwards. The 30 frames afterwards give
    // the column time to come to rest before its offset is read.
    const auto dragDown = [&](engine::Vec3 at) {
        backend->PointerDown(at.x, at.y);
        backend->PointerMove(at.x, at.y - 100);
        backend->PointerMove(at.x, at.y - 300);
        backend->PointerUp(at.x, at.y - 300);
        Frames(30);
        return view->contentOffset().y;
    };
    // The middle is tried first, while the column is still at its end; after the drag on the strip
    // the offset would differ anyway.
    EXPECT_FLOAT_EQ(dragDown(middle), view->scrollRange().y) << "the game under the box keeps its touches";
    const float back = dragDown(strip);
    EXPECT_LT(back, view->scrollRange().y - 100) << "dragged down, the column shows older lines";
    MDebug::Error("one more");
    Frames(2);
    EXPECT_FLOAT_EQ(view->contentOffset().y, back) << "a column scrolled back stays where the reader put it";
}

TEST_F(LoggingTest, WithWritingOnAnErrorIsOneStampedLineInTodaysFile) {
    LogLines quiet;
    MDebug::SetWriteLog(true);
    MDebug::Error("合成失败");
    // The log is released before the file is read, so that the line and its stack are complete on
    // disk.
    MDebug::Release();
    const std::string text = ReadAll(LogFile());
    const std::regex line(R"(^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2},\d{3} \[SYS_Error\]: 合成失败\n)");
    EXPECT_TRUE(std::regex_search(text, line)) << text;
    // Nothing else in the file starts a stamped line: the stack trace follows the message.
    const std::regex stamp(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2},\d{3} \[SYS_)");
    // The pattern has no line anchor, so a stamp anywhere in the file would be counted, also one
    // inside the stack trace.
    EXPECT_EQ(std::distance(std::sregex_iterator(text.begin(), text.end(), stamp), std::sregex_iterator()), 1);
}

// Four threads write 100 lines each and a second writer adds one, which makes 401. The line logged
// after Release is missing from that count, so a released writer drops what it is given.
TEST_F(LoggingTest, TheWriterAppendsToTheDaysFileInOrderFromManyThreads) {
    {
        LogWriter writer;
        EXPECT_EQ(writer.logFilePath(), LogFile());
        ASSERT_TRUE(writer.isOpen());
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([&writer, t] {
                for (int i = 0; i < 100; ++i) writer.Log("thread " + std::to_string(t) + " line " + std::to_string(i));
            });
        for (auto& thread : threads) thread.join();
        writer.Release();
        EXPECT_FALSE(writer.isOpen());
        writer.Log("after release");
    }
    {
        LogWriter again;
        again.Log("second run");
    }
    std::ifstream in(LogFile());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 401u) << "the second writer appends";
    EXPECT_EQ(lines.back(), "second run");
    // Each thread's lines keep their order.
    for (int t = 0; t < 4; ++t) {
        int expected = 0;
        for (const auto& line : lines) {
            // Lines of different threads may interleave in any way; only the numbers within one
            // thread must rise without a gap. The space after the thread number keeps the prefix
            // exact.
            if (line.rfind("thread " + std::to_string(t) + " ", 0) == 0) {
                EXPECT_EQ(line, "thread " + std::to_string(t) + " line " + std::to_string(expected++));
            }
        }
        EXPECT_EQ(expected, 100);
    }
}

TEST_F(LoggingTest, AFileThatCannotBeOpenedIsReportedOnceAndNothingLoops) {
    std::filesystem::create_directories(folder / "log");
    std::filesystem::create_directories(LogFile());  // a folder where the file should be
    LogLines errors;
    MDebug::SetWriteLog(true);
    MDebug::Error("first");
    MDebug::Error("second");
    MDebug::Release();
    // The writer's own report comes through the log as well. If it were written to the same file
    // it would fail again and report again, so exactly three lines show that this does not happen.
    EXPECT_EQ(errors.lines.size(), 3u) << "the two errors and one report of the file";
    EXPECT_TRUE(errors.Contains("LogWriter: cannot open"));
}

TEST(LogWriterNameTest, TheFileIsNamedByTheDate) {
    EXPECT_EQ(LogWriter::FileNameFor(2026, 3, 7), "log_20260307.txt");
}

TEST_F(LoggingTest, AFloodOfErrorsFromOnePlaceIsCutShortInEveryOutput) {
    LogLines quiet;
    std::FILE* terminal = std::tmpfile();
    // A temporary file stands in for the terminal, so the echoed lines can be read back and
    // counted.
    MDebug::SetTerminalEcho(terminal);
    MDebug::SetWriteLog(true);
    // A saved list of twenty thousand bad entries, each logged with a long quoted value.
    const std::string quoted(5000, 'x');
    for (int i = 0; i < 20000; ++i) MDebug::Error("bad entry " + std::to_string(i) + " = \"" + quoted + "\"");
    MDebug::Error("another place");
    MDebug::Release();
    // The echo stays on until after Release, because the count of left-out lines comes last and
    // must still land in the temporary file.
    MDebug::SetTerminalEcho(nullptr);

    std::rewind(terminal);
    std::vector<std::string> echoed;
    // fgets splits a line that does not fit the buffer, which would raise the number of entries,
    // so the buffer has to be longer than a shortened message.
    for (char buffer[8192]; std::fgets(buffer, sizeof buffer, terminal);) echoed.emplace_back(buffer);
    std::fclose(terminal);
    // 50 lines, then the 100th, 1000th and 10000th, the other place, and the count of what was left out.
    ASSERT_EQ(echoed.size(), 50u + 3u + 1u + 1u);
    for (const auto& line : echoed) EXPECT_LT(line.size(), LogLimiter::kMaxMessageBytes + 200) << line.substr(0, 80);
    // The reported size is that of the whole message before cutting: 15 bytes up to the opening
    // quote, 5000 of text and the closing quote make 5016.
    const std::size_t firstBytes = ("bad entry 0 = \"" + quoted + "\"").size();
    EXPECT_NE(echoed[0].find("(" + std::to_string(firstBytes) + " bytes)"), std::string::npos) << "a cut message says how long it was";
    EXPECT_NE(echoed[49].find("50 lines from this place"), std::string::npos) << echoed[49].substr(0, 80);
    // Entries count from 0, so the 100th message is entry 99. It follows the first 50 lines, which
    // take indices 0 to 49.
    EXPECT_EQ(echoed[50].rfind("[Error] bad entry 99 ", 0), 0u);
    EXPECT_EQ(echoed[53], "[Error] another place\n");
    // Of 20000 messages 50 + 3 were let through, which leaves 19947. The line from the other place
    // is not part of that sum.
    EXPECT_EQ(echoed[54], "[Log] 19947 log lines from places that kept logging were left out\n");

    const std::string file = ReadAll(LogFile());
    EXPECT_LT(file.size(), 200000u) << "the file holds the same few lines with their stacks";
    EXPECT_NE(file.find("19947 log lines from places that kept logging were left out"), std::string::npos);
}

TEST_F(LoggingTest, TheDaysFileStopsAtItsLimitAndSaysSo) {
    {
        LogWriter writer(1000);
        // The hundred lines come to about 4800 bytes with their line feeds, far beyond the limit
        // of 1000.
        for (int i = 0; i < 100; ++i) writer.Log("line " + std::to_string(i) + std::string(40, '.'));
    }
    {
        LogWriter later(1000);
        later.Log("a later run the same day");
    }
    const std::string text = ReadAll(LogFile());
    // The allowance of 100 bytes above the limit is for the closing note, which is written
    // although the file is full.
    EXPECT_LE(text.size(), 1100u);
    EXPECT_EQ(text.find("a later run"), std::string::npos) << "a full file takes nothing more that day";
    EXPECT_NE(text.find("log file reached its limit of 1000 bytes"), std::string::npos);
    // The file begins with the message itself: LogWriter adds no stamp, so the stamp seen on
    // errors is put on before the text gets here.
    EXPECT_EQ(text.find("line 0"), 0u);
}
