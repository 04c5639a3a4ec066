#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/ConfigConst.h"
#include "config/ConfigDataBase.h"
#include "config/OrderedMap.h"
#include "engine/Log.h"

// A table: the records of one record class R by their 32-bit key, in file order.
template <typename R>
class ConfigBase {
public:
    using Record = R;

    // `typeName` is the table class's simple name, as file paths and log lines use it.
    explicit ConfigBase(std::string_view typeName) : m_TypeName(typeName) {}
    virtual ~ConfigBase() = default;
    ConfigBase(ConfigBase&&) noexcept = default;
    ConfigBase& operator=(ConfigBase&&) noexcept = default;

    // Adds a record under its Key(); a record of another class, or a key already present, is ignored.
    void AddData(std::unique_ptr<ConfigDataBase> data) {
        auto* record = dynamic_cast<R*>(data.get());
        if (record == nullptr) return;
        data.release();
        Insert(record->Key(), std::unique_ptr<R>(record));
    }

    // Adds a record under the key a table file gives it; false when the key is already present.
    bool Insert(std::uint32_t key, std::unique_ptr<R> record) {
        _list.reset();
        return m_Datas.Insert(key, std::move(record));
    }

    // The record of a key; a missing key is logged and gives null.
    const R* GetData(std::uint32_t key) const {
        if (const std::unique_ptr<R>* record = m_Datas.Find(key)) return record->get();
        engine::Debug::LogError("can't find " + ConfigConst::Format(ConfigConst::ConfigNamespace, m_TypeName) +
                                " data by key = " + std::to_string(key));
        return nullptr;
    }

    // Every record in file order; built on the first call and the same list afterwards.
    const std::vector<const R*>& GetDataList() const {
        if (!_list) {
            _list.emplace();
            _list->reserve(m_Datas.Size());
            for (const auto& [key, record] : m_Datas) _list->push_back(record.get());
        }
        return *_list;
    }

    // Lets every record derive its run-time fields, in file order.
    void DeserializeDataMember() {
        for (const auto& [key, record] : m_Datas) record->DeserializeMember();
    }

    // The table class's simple name.
    std::string_view TypeName() const { return m_TypeName; }
    // The key/record map itself, in file order, for tools that write tables.
    const OrderedMap<std::uint32_t, std::unique_ptr<R>>& Entries() const { return m_Datas; }

protected:
    OrderedMap<std::uint32_t, std::unique_ptr<R>> m_Datas;

private:
    std::string_view m_TypeName;
    mutable std::optional<std::vector<const R*>> _list;
};
