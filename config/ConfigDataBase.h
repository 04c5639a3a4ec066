#pragma once
#include <cstdint>

// The base of every table record.
class ConfigDataBase {
public:
    virtual ~ConfigDataBase() = default;

    // The record's key in its table; every record class answers its ID.
    virtual std::uint32_t Key() const { return 0; }
    // Derives the run-time fields from the stored ones, after loading.
    virtual void DeserializeMember() {}
};
