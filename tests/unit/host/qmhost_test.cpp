// qmhost: its command line, how it shows the registration block, and whole runs
// with a small plug-in module.
#include "api/strict.h"
#include "app/arguments.h"
#include "app/registration_block.h"
#include "app/script.h"

#include <gtest/gtest.h>

#include "program_run.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace qm::host {
namespace {

TEST(QmhostArguments, ModuleThenCommandsInOrder) {
  // Commands follow the module in the order given, and repeats are kept: click appears twice.
  const Invocation invocation =
      ParseArguments({"/x/Qm.tsx", "click", "rightclick", "click", "deactivate"});
  EXPECT_EQ(invocation.modulePath, "/x/Qm.tsx");
  EXPECT_EQ(invocation.commands, (std::vector<Command>{Command::Click, Command::RightClick,
                                                       Command::Click, Command::Deactivate}));
  EXPECT_FALSE(invocation.help);
  // A module alone gives no commands, and --help needs no module at all.
  EXPECT_TRUE(ParseArguments({"Qm.tsx"}).commands.empty());
  EXPECT_TRUE(ParseArguments({"--help"}).help);
}

TEST(QmhostArguments, RefusesMissingModuleAndUnknownCommands) {
  // An empty argument list and an empty module path are both refused. Commands are case-sensitive
  // ("Click"), and one unknown command fails the line even after a good one.
  EXPECT_THROW(ParseArguments({}), EUsageError);
  EXPECT_THROW(ParseArguments({""}), EUsageError);
  EXPECT_THROW(ParseArguments({"Qm.tsx", "Click"}), EUsageError);
  EXPECT_THROW(ParseArguments({"Qm.tsx", "click", "play"}), EUsageError);
}

TEST(QmhostArguments, OptionsFollowTheUsualConventions) {
  EXPECT_TRUE(ParseArguments({"--version"}).version);
  EXPECT_TRUE(ParseArguments({"-h"}).help);
  // --import may repeat and collects its files in order, while --script takes one path. Render
  // options are kept as name and value pairs, in the order given.
  const Invocation imports =
      ParseArguments({"Qm.tsx", "--import", "a.obj", "--script", "s.qms", "--import", "b.obj"});
  EXPECT_EQ(imports.imports, (std::vector<std::string>{"a.obj", "b.obj"}));
  EXPECT_EQ(imports.scriptPath, "s.qms");
  const Invocation pictures =
      ParseArguments({"Qm.tsx", "--scene", "a.json", "--shading", "flat", "--render", "s.png"});
  EXPECT_EQ(pictures.scenePath, "a.json");
  EXPECT_EQ(pictures.renderPath, "s.png");
  EXPECT_EQ(pictures.renderOptions,
            (std::vector<std::pair<std::string, std::string>>{{"shading", "flat"}}));
  // Starting from a script with one click step, AddOptionSteps gives four steps: the scene, the
  // one render option, the original click at index 2, and the render at the end.
  Script script;
  script.steps.emplace_back(StepKind::Click, "", "command 1");
  AddOptionSteps(pictures, script);
  ASSERT_EQ(script.steps.size(), 4u);
  EXPECT_EQ(script.steps[0].kind, StepKind::Scene) << "the scene first";
  EXPECT_EQ(script.steps[1].kind, StepKind::RenderOption);
  EXPECT_EQ(script.steps[3].kind, StepKind::Render) << "the picture after the last step";
  struct Case {
    std::vector<std::string> arguments;
    std::string error;
  };
  // These messages are compared whole with EXPECT_EQ, not by substring.
  const Case cases[] = {
      {{"--versoin"}, "unknown option: --versoin"},
      {{"-x", "Qm.tsx"}, "unknown option: -x"},
      {{"Qm.tsx", "--verbose"}, "unknown option: --verbose"},
      {{"Qm.tsx", "--import"}, "--import needs a file after it"},
      {{"--import", "a.obj", "Qm.tsx"}, "the plug-in module comes before --import"},
      {{"Qm.tsx", "--version"}, "--version stands alone, without a module"},
      {{"Qm.tsx", "--scene", "a.json", "--scene", "b.json"}, "--scene given twice"},
      {{"Qm.tsx", "--shading"}, "--shading needs a value after it"},
  };
  for (const Case& c : cases) {
    try {
      ParseArguments(c.arguments);
      ADD_FAILURE() << c.error;
    } catch (const EUsageError& error) {
      EXPECT_EQ(std::string(error.what()), c.error);
    }
  }
  // The usage text must name every option and these script step words. A word dropped from Usage
  // fails here by name.
  const std::string usage = Usage();
  for (const char* word : {"--script", "--import", "--scene", "--render", "--shading", "--frames",
                           "--cell-size", "--help", "--version", "key-put", "play", "render-option",
                           "export-setup", "export-animation", "expect-vertex", "import"})
    EXPECT_NE(usage.find(word), std::string::npos) << word;
}

TEST(QmhostBlock, UntouchedBlockIsSaidSo) {
  EXPECT_EQ(DescribeBlock(NewRegistrationBlock()), std::vector<std::string>{"  block: untouched"});
}

// copy_n of 10 and 9 copies each literal with its terminating NUL. The name starts at offset 0,
// the author at 32, and the values at 96. Read little-endian, bytes 0x02,0x01 give 0x0102 = 258,
// and 0xFF,0xFF give 65535.
TEST(QmhostBlock, ShowsFieldsUpToTheirTerminatorAndLittleEndianValues) {
  RegistrationBlock block = NewRegistrationBlock();
  std::copy_n("Quillmere", 10, block.begin());
  std::copy_n("Ardwynne", 9, block.begin() + 32);
  block[96] = 0x02;
  block[97] = 0x01;
  block[98] = 0xFF;
  block[99] = 0xFF;
  EXPECT_EQ(DescribeBlock(block),
            (std::vector<std::string>{"  name: \"Quillmere\"", "  author: \"Ardwynne\"",
                                      "  values: 258 65535"}));
}

TEST(QmhostBlock, FieldWithoutTerminatorStopsAtItsEndAndOddBytesAreEscaped) {
  RegistrationBlock block = NewRegistrationBlock();
  // The name fills all 32 bytes of its field with no NUL, so reading stops at the field's end and
  // the field is reported unterminated.
  std::fill_n(block.begin(), 32, 'N');
  block[32] = '\n';
  block[33] = '\\';
  block[34] = 0;
  const auto name = ReadTextField(block, 0, 32);
  EXPECT_EQ(name.text, std::string(32, 'N'));
  EXPECT_FALSE(name.terminated);
  const auto author = ReadTextField(block, 32, 64);
  // A newline and a backslash are shown as \x escapes with two hex digits, so the quoted text in
  // DescribeBlock stays on one line and has no escapes of its own. The NUL at 34 ends the field.
  EXPECT_EQ(author.text, "\\x0A\\x5C");
  EXPECT_TRUE(author.terminated);
  EXPECT_EQ(DescribeBlock(block)[0], "  name: \"" + std::string(32, 'N') + "\" (no terminator)");
}

using HostRun = qm::test::ProgramRun;

HostRun RunQmhost(const std::string& arguments, const std::string& environment = "") {
  // The environment text comes before the program in one shell command, so "NAME=value" applies to
  // this run only, and a "ulimit ...;" runs first. 2>&1 puts stderr into output so the messages
  // can be checked in order.
  return qm::test::RunProgram(environment + " " + QMHOST_PATH + " " + arguments + " 2>&1");
}

TEST(QmhostRun, RegistersThePluginRunsTheCommandsAndSurvivesARaise) {
  const HostRun run = RunQmhost(std::string(FAKE_PLUGIN_PATH) + " click rightclick deactivate");
  // After registering, the host prints each field of the returned block. The right click raises,
  // yet deactivate still runs and the module is still unloaded.
  const std::string expected = std::string("host: tsxapi.dll version 410\n") + "host: loaded " +
                               FAKE_PLUGIN_PATH + "\n" +
                               "tsxGetData: result 0\n"
                               "  name: \"FakePlugin\"\n"
                               "  author: \"Tester\"\n"
                               "  values: 410 7\n"
                               "click: result 0\n"
                               "host: the plug-in raised: right click refused\n"
                               "deactivate: done\n"
                               "host: unloaded " +
                               FAKE_PLUGIN_PATH + "\n";
  EXPECT_EQ(run.output, expected);
  // A raise alone, with every other command succeeding, is enough for exit status 1.
  EXPECT_EQ(run.status, 1) << "a raise makes the run fail";
}

TEST(QmhostRun, CleanRunExitsZero) {
  const HostRun run = RunQmhost(std::string(FAKE_PLUGIN_PATH) + " click deactivate");
  EXPECT_EQ(run.status, 0) << run.output;
}

// A plug-in that calls the host from its shut-down, after it has given back the API
// library, fails the run in strict mode, the call and its caller named.
TEST(QmhostRun, ACallAfterTheApiLibraryIsReleasedFailsTheRun) {
  const HostRun run =
      RunQmhost(std::string(FAKE_PLUGIN_PATH) + " click deactivate", "QM_FAKE_CALL_AT_UNLOAD=1");
  // The caller is the test plug-in, or in an optimised build the loader that runs its
  // shut-down, when the call is its last act.
  EXPECT_NE(run.output.find("strict host: tsxGetCurrentSelection() {called after the plug-in "
                            "released the API library} called from "),
            std::string::npos)
      << run.output;
  // Strict mode exits with its own status, which tells this failure apart from an ordinary failed
  // step (1).
  EXPECT_EQ(run.status, qm::standin::kStrictExitStatus) << run.output;
}

// Running out of memory while loading a scene (here under a lowered address-space
// limit, an 8 MB file whose document needs far more) is a step that fails with the
// file named; the module is unloaded as after any failed step, nothing aborts.
TEST(QmhostRun, RunningOutOfMemoryWhileLoadingASceneFailsTheStepNamingTheFile) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space, so no process of "
                  "this build starts under a lowered limit; the release build runs this test";
#endif
  // The folder carries the process id, so concurrent runs do not share the file.
  const auto folder =
      std::filesystem::temp_directory_path() / ("qm-qmhost-memory-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string scene = (folder / "big.json").string();
  {
    std::ofstream file(scene);
    // One vertex and then 999,999 more of ",[1,2,3]" at 8 bytes each make a file of about 8 MB
    // holding a million vertices.
    file << R"({"nodes": [{"kind": "mesh", "name": "Big", "vertices": [[1,2,3])";
    for (int i = 1; i < 1000000; ++i)
      file << ",[1,2,3]";
    file << "]}]}";
  }
  // 160 MB: qmhost starts in far less, and the document alone takes more.
  const std::string limit = "ulimit -v 160000;";
  // The same load is tried two ways: through --scene, and through a script that sits next to
  // big.json and names it relatively. The script is rewritten before each run with the same two
  // steps.
  for (const std::string& load : {"--scene " + scene + " click", "--script " + scene + ".qms"}) {
    std::ofstream(scene + ".qms") << "scene big.json\nclick\n";
    const HostRun run = RunQmhost(std::string(FAKE_PLUGIN_PATH) + " " + load, limit);
    EXPECT_NE(run.output.find(scene + ": cannot be loaded: out of memory\n"), std::string::npos)
        << run.output;
    // The click never runs: the failed scene load ends the steps there.
    EXPECT_EQ(run.output.find("click: result"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("host: unloaded "), std::string::npos) << run.output;
    EXPECT_EQ(run.status, 1) << run.output;
  }
  std::filesystem::remove_all(folder);
}

// qmhost takes tsxapi.dll from LD_LIBRARY_PATH before its own folder, so a test
// can run a plug-in against a variant; this one is too old for the plug-in.
TEST(QmhostRun, AVariantHostIsPickedByLibraryPathAndADecliningPluginGetsNoCommands) {
  // LD_LIBRARY_PATH points at the folder of the version-300 host library, and the first line of
  // output confirms which library loaded.
  const HostRun run = RunQmhost(std::string(FAKE_PLUGIN_PATH) + " click",
                                std::string("LD_LIBRARY_PATH=") + QM_STANDIN_HOSTS_DIR + "/v300");
  EXPECT_NE(run.output.find("host: tsxapi.dll version 300\n"), std::string::npos) << run.output;
  // The plug-in declines with -1 and leaves the block untouched. No command is sent, and the run
  // exits 1.
  EXPECT_NE(run.output.find("tsxGetData: result -1\n  block: untouched\n"), std::string::npos)
      << run.output;
  EXPECT_EQ(run.output.find("click:"), std::string::npos) << run.output;
  EXPECT_EQ(run.status, 1);
}

// A host that calls a plug-in out of order: no tsxGetData, the commands all the same.
TEST(QmhostRun, UnregisteredRunsTheCommandsWithoutRegisteringAndNeverCountsAsClean) {
  const HostRun run = RunQmhost(std::string(FAKE_PLUGIN_PATH) + " --unregistered click rightclick");
  // The message names the option, and the commands run in order: the click succeeds and the right
  // click raises.
  EXPECT_NE(run.output.find("host: registration skipped (--unregistered)\n"
                            "click: result 0\n"
                            "host: the plug-in raised: right click refused\n"),
            std::string::npos)
      << run.output;
  EXPECT_EQ(run.output.find("tsxGetData"), std::string::npos) << run.output;
  EXPECT_EQ(run.status, 1);
}

HostRun RunQmload(const std::string& arguments, const std::string& environment = "") {
  return qm::test::RunProgram(environment + " " + QMLOAD_PATH + " " + arguments + " 2>&1");
}

// qmload links no tsxapi.dll; the fake plug-in, which only looks for one already in
// the process, declines alike in every cycle. (The real module's cycles: e2e.)
TEST(QmloadRun, CyclesOfAPluginThatDeclinesAnswerAlike) {
  // Three load and unload cycles. Only cycle 1 is printed in full; the last line counts how many
  // cycles answered like the first and how many left neither library loaded.
  const HostRun run = RunQmload(std::string(FAKE_PLUGIN_PATH) + " 3");
  const std::string name = std::filesystem::path(FAKE_PLUGIN_PATH).filename().string();
  EXPECT_EQ(run.output, "cycle 1: tsxGetData: result -1\n"
                        "  block: untouched\n"
                        "cycle 1: after unloading, " +
                            name +
                            " gone: yes, tsxapi.dll gone: yes\n"
                            "cycles: 3, answered as the first: 3, left nothing behind: 3\n");
  EXPECT_EQ(run.status, 0);
}

TEST(QmloadRun, RefusesBadCommandLinesAndReportsModulesThatCannotBeLoaded) {
  // Each line is a usage error with status 2: no module, cycle counts of 0 or 10001, a count with
  // trailing letters, or a second count.
  for (const char* arguments : {"", "Qm.tsx 0", "Qm.tsx 10001", "Qm.tsx 3x", "Qm.tsx 1 2"}) {
    const HostRun run = RunQmload(arguments);
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_NE(run.output.find("usage: qmload MODULE [CYCLES]"), std::string::npos) << arguments;
  }
  // A module that exists on the command line but cannot be loaded gives 1, not the usage status 2.
  const HostRun missing = RunQmload("/nonexistent/Qm.tsx");
  EXPECT_NE(missing.output.find("qmload: cannot load /nonexistent/Qm.tsx"), std::string::npos);
  EXPECT_EQ(missing.status, 1);
}

TEST(QmhostRun, ReportsModulesThatCannotBeLoadedAndBadCommandLines) {
  const HostRun missing = RunQmhost("/nonexistent/Qm.tsx");
  EXPECT_NE(missing.output.find("host: cannot load /nonexistent/Qm.tsx"), std::string::npos);
  EXPECT_EQ(missing.status, 1);

  // The host library itself is a loadable module but exports no tsxGetData, so loading works and
  // registration fails.
  const HostRun noEntries = RunQmhost(QM_STANDIN_DEFAULT_HOST);
  EXPECT_NE(noEntries.output.find("the module has no entry point tsxGetData"), std::string::npos)
      << noEntries.output;
  EXPECT_EQ(noEntries.status, 1);

  const HostRun usage = RunQmhost(std::string(FAKE_PLUGIN_PATH) + " jump");
  EXPECT_NE(usage.output.find("unknown command: jump"), std::string::npos);
  EXPECT_EQ(usage.status, 2);

  const HostRun version = RunQmhost("--version");
  // --version is answered and exits 0 without any module being loaded.
  EXPECT_TRUE(version.output.starts_with("qmhost ")) << version.output;
  EXPECT_EQ(version.status, 0) << "answered, not taken for a module";
  const HostRun option = RunQmhost("--versoin");
  // An unknown option prints its message and then the usage text, with status 2, like an unknown
  // command.
  EXPECT_NE(option.output.find("unknown option: --versoin\nusage: qmhost"), std::string::npos)
      << option.output;
  EXPECT_EQ(option.status, 2);
}

} // namespace
} // namespace qm::host
