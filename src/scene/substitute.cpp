/*
 * Fixed text wrapped around the missed name, for the dialog's caption and notice.
 */
#include "scene/substitute.h"

namespace qm::scene {

std::string SubstituteCaption(const std::string& name) { return "WARNING: " + name + " not found"; }

std::string SubstituteNotice(const std::string& name) { return "Could not find: " + name; }

} // namespace qm::scene
