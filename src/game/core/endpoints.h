#pragma once

#include <string>

// The addresses that are put together from the hosts in Settings, and so are not known until the game runs.
namespace qb::Define {

constexpr char WS_END_POINT_PREFIX[] = "ws://";
// What follows the host in the address of a room server's socket: the port and the path.
std::string WS_END_POINT_SUFFIX();

// The room server: its host, its socket and its status page.
std::string WS_IP_DEFAULT();
std::string WS_END_POINT_DEFAULT();
std::string HTTP_END_POINT();

// The same for the development server.
std::string WS_IP_DEFAULT_DEBUG();
std::string WS_END_POINT_DEFAULT_DEBUG();
std::string HTTP_END_POINT_DEBUG();

// The base address of the web API. It ends in "/", ready for the name of an operation.
std::string ROOM_MACHING_SERVER_HOST();

}  // namespace qb::Define
