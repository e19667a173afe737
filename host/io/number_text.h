// Numbers as text for scene files and qmhost's output: the shortest decimal that
// reads back as exactly the same float, so that what is printed or saved is what the
// host holds, to the last bit, and no longer than it needs to be.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qm::io {

// "0.5", "-0.6374993", "1e-06", "0", "-0"; "inf", "-inf" and "nan" for values that
// are not finite.
std::string FloatText(float value);

// A coordinate that is not finite, as a scene file keeps it where JSON has no number:
// "inf", "-inf", "nan" and "-nan" (the quiet NaNs without payload, 0x7FC00000 and
// 0xFFC00000), any other NaN as "nan(0x7FC00001)", its 32 bits in hex. A blend near
// the float's limit gives such values, and the host holds them as they are.
std::string NonFiniteText(float value);
// The value of such a text, bit for bit; nothing for any other text (a finite
// number's text included).
std::optional<float> NonFiniteFromText(std::string_view text);

} // namespace qm::io
