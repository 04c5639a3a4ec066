// libFuzzer target: any bytes given to the table reader end in a table or a FormatError, under ASan and
// UBSan, within the reader's memory bound; the JSON dump of whatever graph was read must not fail either.
#include <cstddef>
#include <cstdint>
#include <span>

#include "config/ConfigLoadTool.h"
#include "config/ConstStringDataConfig.h"
#include "config/GamePlayCountDataConfig.h"
#include "config/NumberLevelDataConfig.h"
#include "config/PlanetSizeDataConfig.h"
#include "config/PlayerRateDataConfig.h"
#include "config/PropScoreDataConfig.h"
#include "config/ShapeDataConfig.h"
#include "config/TreeDataConfig.h"
#include "engine/Log.h"
#include "tools/tablekit/TableJson.h"

namespace {

template <typename T>
void Bind(const nrbf::Document& document) {
    try {
        const T table = ConfigLoadTool::FromDocument<T>(document);
        // Walk what a game would read of it.
        for (const auto* record : table.GetDataList()) table.GetData(record->Key());
    } catch (const nrbf::FormatError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetEchoToStderr(false, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    nrbf::Document document;
    try {
        document = nrbf::Reader::Parse(std::span<const std::uint8_t>(data, size));
    } catch (const nrbf::FormatError&) {
        return 0;
    }
    (void)TableJson::Dump(document).dump();
    Bind<ConstStringDataConfig>(document);
    Bind<NumberLevelDataConfig>(document);
    Bind<ShapeDataConfig>(document);
    Bind<GamePlayCountDataConfig>(document);
    Bind<TreeDataConfig>(document);
    Bind<PlanetSizeDataConfig>(document);
    Bind<PropScoreDataConfig>(document);
    Bind<PlayerRateDataConfig>(document);
    return 0;
}
