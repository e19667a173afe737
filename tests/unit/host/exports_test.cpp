// Each build of tsxapi.dll exports exactly the names it should, is named and
// SONAMEd tsxapi.dll, reports its version, and keeps a host of its own.
#include "api/host_api.h"
#include "api/standin_control.h"
#include "elf_exports.h"
#include "shell/host_api_names.h"

#include <gtest/gtest.h>

#include <ostream>

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace qm::standin::testing {
namespace {

const std::vector<std::string>& AllNames() {
// QM_HOST_API_ALL applies QM_NAME to every host name, turning each into a string literal followed
// by a comma, which builds the initializer list.
#define QM_NAME(name) #name,
  // The list is static, so it is built once and shared by every test.
  static const std::vector<std::string> names{QM_HOST_API_ALL(QM_NAME)};
#undef QM_NAME
  return names;
}

// One library build under test: its label, its file, the major version tsxGetTsVersionNbrs must
// report, and the host names it must not export.
struct Build {
  const char* name;
  std::string path;
  short version;
  std::vector<std::string> omitted;
};

// Named in test listings by its variant, not by its bytes.
void PrintTo(const Build& build, std::ostream* out) { *out << build.name; }

std::string Variant(const char* name) {
  // Each variant lives in a folder of its own under QM_STANDIN_HOSTS_DIR, e.g.
  // ".../v300/tsxapi.dll", so every build keeps the same file name.
  return std::string(QM_STANDIN_HOSTS_DIR) + "/" + name + "/tsxapi.dll";
}

std::vector<Build> Variants() {
  return {{"v300", Variant("v300"), 300, {}},
          {"v305", Variant("v305"), 305, {}},
          {"v310", Variant("v310"), 310, {}},
          {"v500", Variant("v500"), 500, {}},
          {"v420-no-saveas", Variant("v420-no-saveas"), 420, {"tsxObjectSaveAs"}},
          {"no-version", Variant("no-version"), 0, {"tsxGetTsVersionNbrs"}}};
}

std::vector<Build> Builds() {
  // The default build is the library the test links against and must report 410. It is kept out of
  // Variants, so VariantTest never opens the linked copy a second time by its own path.
  std::vector<Build> builds{{"default", QM_STANDIN_DEFAULT_HOST, 410, {}}};
  for (Build& variant : Variants())
    builds.push_back(std::move(variant));
  return builds;
}

std::string TestName(const ::testing::TestParamInfo<Build>& info) {
  std::string name = info.param.name;
  // gtest accepts only letters, digits and underscores in parameter names, so "v420-no-saveas"
  // becomes "v420_no_saveas".
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

class BuildTest : public ::testing::TestWithParam<Build> {};

TEST_P(BuildTest, FileAndSonameAreTsxapiDll) {
  const Build& build = GetParam();
  EXPECT_EQ(std::filesystem::path(build.path).filename(), "tsxapi.dll");
  EXPECT_EQ(ReadElfExports(build.path).soname, "tsxapi.dll");
}

TEST_P(BuildTest, ExportsEveryListedNameButTheOmittedAndTheControlEntryOnly) {
  const Build& build = GetParam();
  // The set compare ignores order and must match exactly, so an extra exported symbol fails the
  // test as surely as a missing one.
  std::set<std::string> expected{kControlEntryName};
  for (const std::string& name : AllNames()) {
    if (std::find(build.omitted.begin(), build.omitted.end(), name) == build.omitted.end()) {
      expected.insert(name);
    }
  }
  EXPECT_EQ(ReadElfExports(build.path).defined, expected);
}

TEST_P(BuildTest, DlsymFindsEachNameUnlessOmittedAndTheVersionIsReported) {
  const Build& build = GetParam();
  // RTLD_NOW resolves every reference at load, so a build with an unresolved symbol fails here.
  // RTLD_LOCAL keeps the build's symbols out of the global scope.
  void* library = dlopen(build.path.c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  for (const std::string& name : AllNames()) {
    const bool omitted =
        std::find(build.omitted.begin(), build.omitted.end(), name) != build.omitted.end();
    // Compares two booleans: the lookup must fail exactly for the omitted names and succeed for
    // all others.
    EXPECT_EQ(dlsym(library, name.c_str()) == nullptr, omitted) << name;
  }
  if (auto* version =
          reinterpret_cast<void (*)(short*, short*)>(dlsym(library, "tsxGetTsVersionNbrs"))) {
    // revision starts at -1, so the check against 0 fails if the function leaves it unwritten.
    short reported = 0, revision = -1;
    version(&reported, &revision);
    EXPECT_EQ(reported, build.version);
    EXPECT_EQ(revision, 0);
  }
  dlclose(library);
}

INSTANTIATE_TEST_SUITE_P(Builds, BuildTest, ::testing::ValuesIn(Builds()), TestName);

class VariantTest : public BuildTest {};

// A variant loaded by path beside the linked default library keeps its own
// scene: its functions never call into the other copy.
TEST_P(VariantTest, HasAHostOfItsOwnBesideTheLinkedLibrary) {
  const Build& build = GetParam();
  void* library = dlopen(build.path.c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  auto entry = reinterpret_cast<ControlEntry>(dlsym(library, kControlEntryName));
  ASSERT_NE(entry, nullptr);
  Control& variant = *entry();
  Control& linked = *qmStandinControl();
  // Two separate Control objects show that the variant holds host state apart from the linked
  // library's.
  ASSERT_NE(&variant, &linked);
  variant.Reset();
  linked.Reset();
  // Both logs are switched on after the resets, so an empty linked log proves that no call reached
  // the linked copy.
  variant.SetCallLogging(true);
  linked.SetCallLogging(true);

  // The function is taken from the variant's own symbol table, not from the linked tsxCreateCube.
  auto* createCube = reinterpret_cast<decltype(&tsxCreateCube)>(dlsym(library, "tsxCreateCube"));
  ASSERT_NE(createCube, nullptr);
  tsxSOBJ* cube = createCube(1, 1, 1, 1);
  EXPECT_EQ(variant.Name(cube), "Cube");
  EXPECT_EQ(variant.Calls().size(), 1u);
  EXPECT_TRUE(linked.Calls().empty());
  // The cube exists only in the variant's scene, so the linked host must reject it as unknown.
  EXPECT_THROW(linked.Name(cube), EStandinError);
  variant.Reset();
  dlclose(library);
}

// Only the variants take part here, and each is opened beside the linked default.
INSTANTIATE_TEST_SUITE_P(Variants, VariantTest, ::testing::ValuesIn(Variants()), TestName);

} // namespace
} // namespace qm::standin::testing
