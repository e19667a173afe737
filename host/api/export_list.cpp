#include "api/export_list.h"

#include "api/standin_control.h"
#include "shell/host_api_names.h"
#include "shell/tsx_types.h"

#include <algorithm>

namespace qm::standin {

namespace {

// The search is linear, so ExportedNames and UnsupportedStubsSource grow with the square of the
// name count.
bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

std::vector<std::string> HostApiNames() {
// This is an X-macro. QM_NAME turns each entry into a string literal and a comma, giving a braced
// initializer that accepts the trailing comma.
#define QM_NAME(name) #name,
  return {QM_HOST_API_ALL(QM_NAME)};
#undef QM_NAME
}

std::vector<std::string> TypedHostApiNames() {
  // Each QM_HOST_FN entry of the header becomes its name as a string, in the header's order.
  return {
#define QM_HOST_FN(name, result, params) #name,
#include "shell/host_functions.h"
#undef QM_HOST_FN
  };
}

namespace {

// Every host API name but the omitted ones, and the control interface entry.
std::vector<std::string> ExportedNames(const std::vector<std::string>& omitted) {
  const std::vector<std::string> all = HostApiNames();
  // All omitted names are checked before anything is filtered, so a misspelt omission throws
  // instead of leaving the name exported.
  for (const std::string& name : omitted) {
    if (!Contains(all, name)) throw EStandinError(name + " is not a host API name");
  }
  std::vector<std::string> exported;
  for (const std::string& name : all) {
    if (!Contains(omitted, name)) exported.push_back(name);
  }
  // The control entry is appended after the filter and is not a host API name, so naming it in
  // `omitted` throws rather than dropping it.
  exported.push_back(kControlEntryName);
  return exported;
}

} // namespace

std::string VersionScript(const std::vector<std::string>& omitted) {
  // Names under global are exported, and the local wildcard hides every other symbol, even those
  // given default visibility by QM_STANDIN_EXPORT.
  std::string script = "/* Generated from the host API name list. */\n{\n  global:\n";
  for (const std::string& name : ExportedNames(omitted))
    script += "    " + name + ";\n";
  script += "  local:\n    *;\n};\n";
  return script;
}

std::string ModuleDefinition(const std::vector<std::string>& omitted) {
  // The EXPORTS section lists one name per line; this is the Windows counterpart of the version
  // script's global list.
  std::string definition =
      "; Generated from the host API name list.\nLIBRARY \"tsxapi.dll\"\nEXPORTS\n";
  for (const std::string& name : ExportedNames(omitted))
    definition += "  " + name + "\n";
  return definition;
}

std::string UnsupportedStubsSource() {
  const std::vector<std::string> all = HostApiNames();
  const std::vector<std::string> typed = TypedHostApiNames();
  for (const std::string& name : typed) {
    if (!Contains(all, name)) throw EStandinError(name + " is typed but not a host API name");
  }
  std::string source = "// Generated from the host API name list: the host functions that the\n"
                       "// stand-in exports but does not implement.\n"
                       "#include \"api/unsupported.h\"\n\n";
  for (const std::string& name : all) {
    if (Contains(typed, name)) continue;
    // Each stub is declared with no parameters whatever the host function takes, and it only
    // records its own name as called.
    source += "QM_STANDIN_UNSUPPORTED_EXPORT void " + name +
              "(void) { qm::standin::RecordUnsupportedCall(\"" + name + "\"); }\n";
  }
  return source;
}

} // namespace qm::standin
