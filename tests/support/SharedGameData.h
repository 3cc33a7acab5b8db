#pragma once
// Every test that touches the shared game data (modGlobalVars) holds one of
// these: the data is put back to its start-of-run values when it is made and
// again when it goes, so nothing one test leaves behind reaches the next.

namespace TestSupport {

class SharedGameData
{
public:
    SharedGameData();
    ~SharedGameData();
    SharedGameData(const SharedGameData &) = delete;
    SharedGameData &operator=(const SharedGameData &) = delete;
};

} // namespace TestSupport
