// The stand-in host's export sets drawn from the one host API name list: the Linux
// version script and the Windows module-definition file name the same functions.
#include "api/export_list.h"
#include "api/standin_control.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace qm::standin {
namespace {

// The names after EXPORTS, one a line.
std::vector<std::string> DefinitionNames(const std::string& definition) {
  // Only the lines after the EXPORTS line count, so the LIBRARY header is skipped. Each counted
  // line must start with two spaces, which are cut off, so a blank or unindented line there fails
  // the check.
  std::istringstream lines(definition);
  std::vector<std::string> names;
  bool exports = false;
  for (std::string line; std::getline(lines, line);) {
    if (line == "EXPORTS") {
      exports = true;
    } else if (exports) {
      EXPECT_TRUE(line.starts_with("  ")) << line;
      names.push_back(line.substr(2));
    }
  }
  return names;
}

TEST(ModuleDefinition, NamesTheLibraryAndExportsEveryHostFunctionAndTheControlEntry) {
  const std::string definition = ModuleDefinition({});
  // The leading newline means some line must come before LIBRARY, and EXPORTS must follow it
  // directly.
  EXPECT_NE(definition.find("\nLIBRARY \"tsxapi.dll\"\nEXPORTS\n"), std::string::npos);
  std::vector<std::string> expected = HostApiNames();
  // Pins the host name list at 315 entries, so adding or removing a host function means changing
  // this number.
  ASSERT_EQ(expected.size(), 315u);
  // The vectors are compared element by element, so the control entry must come last and the host
  // names must keep the list's order.
  expected.push_back(kControlEntryName);
  EXPECT_EQ(DefinitionNames(definition), expected);
}

TEST(ModuleDefinition, LeavesOutTheOmittedNamesAndRefusesUnknownOnes) {
  const std::vector<std::string> names =
      DefinitionNames(ModuleDefinition({"tsxObjectSaveAs", "tsxGetTsVersionNbrs"}));
  // The 315 host names plus the control entry make 316 lines, and leaving out two gives 314.
  EXPECT_EQ(names.size(), 314u);
  EXPECT_EQ(std::count(names.begin(), names.end(), "tsxObjectSaveAs"), 0);
  EXPECT_EQ(std::count(names.begin(), names.end(), "tsxGetTsVersionNbrs"), 0);
  // An omission matches whole names only: tsxObjectSave stays although it is a prefix of
  // tsxObjectSaveAs.
  EXPECT_EQ(std::count(names.begin(), names.end(), "tsxObjectSave"), 1);
  EXPECT_THROW(ModuleDefinition({"tsxNoSuchFunction"}), EStandinError);
}

TEST(ModuleDefinition, ExportsWhatTheVersionScriptExports) {
  const std::vector<std::string> omitted{"tsxObjectSaveAs"};
  const std::string script = VersionScript(omitted);
  for (const std::string& name : DefinitionNames(ModuleDefinition(omitted))) {
    // Each definition name must appear in the script as its own line, four spaces in and ended by
    // a semicolon.
    EXPECT_NE(script.find("    " + name + ";\n"), std::string::npos) << name;
  }
}

} // namespace
} // namespace qm::standin
