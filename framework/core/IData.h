#pragma once

// A saved singleton record that can write itself to its store.
class IData {
public:
    virtual ~IData() = default;
    virtual void Save() = 0;
};
