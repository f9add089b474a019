#pragma once
// Shared ground of the network readers: opening a file by its path-table slot, reads that
// stop the run on bad data or end of file, the "count followed by n integers" record, and the
// dat.out echo switch.

#include <string>
#include <string_view>
#include <vector>

#include "yorn/io/input_file.h"
#include "yorn/io/items.h"

namespace yorn {

struct EngineState;

// Path-table slots of the network files.
enum NetworkSlot { slotF02 = 1, slotF03 = 2, slotF04 = 3, slotF05 = 4, slotF06 = 5 };

InputFile openNetworkFile(EngineState& s, int slot);
void readOrStop(InputFile& file, std::string_view format, const InList& items);
// (10I5): a count n and n integers, ten to a line, continuing on further lines.
std::vector<int> readCounted(InputFile& file);

// Echo tables go to dat.out when option 6 is "Y".
bool echoOn(EngineState& s);
// A formatted or list-directed record on dat.out.
void echo(EngineState& s, std::string_view format, const OutList& items = {});
void echoList(EngineState& s, const OutList& items);

}  // namespace yorn
