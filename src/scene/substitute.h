// The texts of the substitute dialog for a missed lookup.
#pragma once

#include <string>

namespace qm::scene {

// The dialog's caption and first line for a wanted name that no top-level object bears.
std::string SubstituteCaption(const std::string& name);
std::string SubstituteNotice(const std::string& name);

} // namespace qm::scene
