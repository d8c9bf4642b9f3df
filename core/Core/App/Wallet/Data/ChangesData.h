#pragma once

#include <optional>
#include <vector>

#include "core/Core/App/Wallet/Data/TransactionRecord.h"

namespace landrix {

// The records of one wallet operation. The list is made by the first record that counts.
class ChangesData {
public:
    // Records that change nothing are dropped.
    void AddRecord(const TransactionRecord& record) {
        if (record.Change == 0) return;
        if (!_records) _records.emplace();
        _records->push_back(record);
    }

    const std::vector<TransactionRecord>& Records() const {
        static const std::vector<TransactionRecord> none;
        return _records ? *_records : none;
    }
    bool IsEmpty() const { return !_records || _records->empty(); }

private:
    std::optional<std::vector<TransactionRecord>> _records;
};

}  // namespace landrix
