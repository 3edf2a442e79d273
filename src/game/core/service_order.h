#pragma once

// The hook order of the services that live for the whole process: in every phase they go before all else.
namespace qb::ServiceOrder {

constexpr int PROFILE = -50;
constexpr int RECORD_SENDER = -40;
constexpr int GENERAL_DATA = -30;
constexpr int AUDIO = -20;
constexpr int COMMON_PANEL = -10;

}  // namespace qb::ServiceOrder
