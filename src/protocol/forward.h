#pragma once

// Declares the messages that headers name, so that only code that reads one pays for including it.

namespace brisko::gameapi {

class UserIds;
enum Difficulty : int;
enum Platform : int;

namespace data {
class FetchGameDataResponse;
enum DesiredDataInResponse : int;
}  // namespace data

namespace events {
class GameEvent;
}

namespace messaging {
class FetchInGameMessagesResponse;
class InGameMessage;
}  // namespace messaging

namespace offers {
class CreateUserOfferResponse;
class GetOffersResponse;
class GetUserOffersResponse;
class UserOffer;
enum OfferAction : int;
enum OfferType : int;
}  // namespace offers

namespace status {
class GameStatusResponse;
}

}  // namespace brisko::gameapi
