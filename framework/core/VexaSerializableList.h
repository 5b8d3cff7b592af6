/*
 * Wraps a std::vector in a list interface with signed int positions and stores it as a single JSON
 * field. Element access and RemoveAt go through Checked, which turns a position into a vector
 * offset or throws. Insert, CopyTo and RemoveRange make their own tests because they also accept
 * the position just past the end. The tests run before the vector is changed, so a refused call
 * leaves the list as it was. Iterators and references are the vector's own, and growing or
 * shrinking the list can invalidate them.
 */
#pragma once

#include "engine/base/Exception.h"
#include "engine/json/JsonRecord.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

// The list form inside saved records, stored as {"list":[...]} with each element written by the same
// field-based writer. Out-of-range positions fail with engine::ArgumentOutOfRangeException.
template <typename T> class VexaSerializableList {
public:
    using value_type = T;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    VexaSerializableList() = default;
    // Copies the elements in order.
    template <typename Collection>
    requires requires(const Collection& c) {
        // Limits this constructor to types that std::begin and std::end accept, so a plain int
        // goes to the capacity constructor instead.
        std::begin(c);
        std::end(c);
    }
    explicit VexaSerializableList(const Collection& collection) : list(std::begin(collection), std::end(collection)) {}
    VexaSerializableList(std::initializer_list<T> items) : list(items) {}
    // Reserves room without adding elements: after VexaSerializableList<int>(8), Count() is 0 and
    // position 0 is still out of range. With braces, VexaSerializableList<int>{8} picks the
    // initializer list and holds the one element 8.
    explicit VexaSerializableList(int capacity) {
        if (capacity < 0)
            throw OutOfRange("capacity", "Non-negative number required.");
        list.reserve(static_cast<std::size_t>(capacity));
    }

    T& operator[](int index) { return list[Checked(index)]; }
    const T& operator[](int index) const { return list[Checked(index)]; }
    const T& Item(int index) const { return list[Checked(index)]; }
    void SetItem(int index, T value) { list[Checked(index)] = std::move(value); }

    int Count() const { return static_cast<int>(list.size()); }
    bool IsReadOnly() const { return false; }

    void Add(T item) { list.push_back(std::move(item)); }
    void Clear() { list.clear(); }
    bool Contains(const T& item) const { return std::find(list.begin(), list.end(), item) != list.end(); }
    // Copies every element into `array` from `arrayIndex` on; the array must have room for all of them.
    void CopyTo(std::vector<T>& array, int arrayIndex) const {
        // A position equal to the array's size passes here, which lets an empty list be copied to
        // the very end.
        if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) > array.size()) {
            throw OutOfRange("arrayIndex", "Index was out of range. Must be non-negative and less than or equal to "
                                           "the size of the collection.");
        }
        // The test above keeps this subtraction from wrapping below zero. The array is never
        // grown: with 5 places and arrayIndex 3, two elements fit and a list of three is refused.
        if (array.size() - static_cast<std::size_t>(arrayIndex) < list.size()) {
            throw engine::ArgumentException("Destination array was not long enough. Check the destination index, "
                                            "length, and the array's lower bounds.");
        }
        std::copy(list.begin(), list.end(), array.begin() + arrayIndex);
    }
    // Position of the first equal element, or -1.
    int IndexOf(const T& item) const {
        auto found = std::find(list.begin(), list.end(), item);
        return found == list.end() ? -1 : static_cast<int>(found - list.begin());
    }
    void Insert(int index, T item) {
        // An index equal to Count() is allowed and appends; a larger one throws.
        if (index < 0 || static_cast<std::size_t>(index) > list.size()) {
            throw OutOfRange("index", "Index must be within the bounds of the List.");
        }
        list.insert(list.begin() + index, std::move(item));
    }
    // Removes the first equal element; false when there is none.
    bool Remove(const T& item) {
        auto found = std::find(list.begin(), list.end(), item);
        if (found == list.end())
            return false;
        // Later elements move down by one, so a caller walking by index must look at the same
        // position again after a removal.
        list.erase(found);
        return true;
    }
    void RemoveAt(int index) { list.erase(list.begin() + Checked(index)); }
    void RemoveRange(int index, int count) {
        if (index < 0)
            throw OutOfRange("index", "Non-negative number required.");
        if (count < 0)
            throw OutOfRange("count", "Non-negative number required.");
        const auto start = static_cast<std::size_t>(index);
        // Testing start first keeps the subtraction from wrapping, and subtracting avoids an index
        // + count sum that could overflow int. With 5 elements, (3, 2) removes the last two, (5,
        // 0) removes nothing and (3, 3) throws.
        if (start > list.size() || list.size() - start < static_cast<std::size_t>(count)) {
            throw engine::ArgumentException("Offset and length were out of bounds for the array or count is greater "
                                            "than the number of elements from index to the end of the source "
                                            "collection.");
        }
        list.erase(list.begin() + index, list.begin() + index + count);
    }

    iterator begin() { return list.begin(); }
    iterator end() { return list.end(); }
    const_iterator begin() const { return list.begin(); }
    const_iterator end() const { return list.end(); }
    // Gives only the starting position; the caller has to compare it with end() to know when to
    // stop.
    iterator GetEnumerator() { return list.begin(); }

    bool operator==(const VexaSerializableList& other) const { return list == other.list; }

private:
    static engine::ArgumentOutOfRangeException OutOfRange(const char* parameter, const std::string& message) {
        return engine::ArgumentOutOfRangeException(message + " (Parameter '" + parameter + "')");
    }

    std::size_t Checked(int index) const {
        // The upper bound is strict, so an empty list refuses every index, 0 included.
        if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
            throw OutOfRange("index",
                             "Index was out of range. Must be non-negative and less than the size of the collection.");
        }
        return static_cast<std::size_t>(index);
    }

    std::vector<T> list;

public:
    VEXA_JSON_RECORD(VexaSerializableList, VEXA_FIELD_ONLY(list))
};
