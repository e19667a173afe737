// The arguments of the scenario steps that take numbers and a node's name. The
// numbers come first, separated by single spaces, and the name is the rest of the
// line, so that a name can hold spaces ("key-put 10 0 0 50 Ch1-Big Smile").
#pragma once

#include "platform/exception.h"

#include <string>
#include <string_view>
#include <vector>

namespace qm::host {

// An argument that does not have the step's form; the message gives the form.
QM_DECLARE_EXCEPTION(EStepArgumentError, Exception);

// A finite decimal number that fits a float ("10", "-0.5", "1e-3"), or nothing.
bool ParseFloat(std::string_view text, float& value);

struct NumbersAndName {
  std::vector<float> numbers;
  std::string name;
};

// `count` numbers, then a name that is not empty. `form` (such as "FRAME X Y Z
// NAME") goes into the message when the argument does not fit.
NumbersAndName SplitNumbersAndName(std::string_view argument, std::size_t count,
                                   const std::string& form);

// "LEFT -> RIGHT", both sides not empty; the first " -> " splits.
std::pair<std::string, std::string> SplitArrow(std::string_view argument, const std::string& form);

// A word from `words`, then a name ("vertex Head").
std::pair<std::string, std::string> SplitWordAndName(std::string_view argument,
                                                     const std::vector<std::string>& words,
                                                     const std::string& form);

// Whole frames separated by commas ("0,10,25"), each 0 or more.
std::vector<int> ParseFrameList(std::string_view text, const std::string& form);

} // namespace qm::host
