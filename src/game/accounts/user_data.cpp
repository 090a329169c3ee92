/*
 * Widens a record's result to double and its wrong count to 64 bits for storage.
 */
#include "game/accounts/user_data.h"

namespace filiz {

engine::DocumentFields UserData::ToFields() const {
    return {
        {"Username", Username},
        {"FinishTime", static_cast<double>(FinishTime)},
        {"WrongCount", static_cast<std::int64_t>(WrongCount)},
    };
}

}  // namespace filiz
