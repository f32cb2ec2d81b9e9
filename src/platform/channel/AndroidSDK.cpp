/*
 * Drives the Android host through named HostActivity calls and turns its text answers into
 * completions. A request that expects an answer stores its completion and then calls the host; the
 * matching callback later reads the text and runs that completion with success or failure. A newer
 * request of the same kind replaces the stored completion.
 */
#include "platform/channel/AndroidSDK.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "host/core/Console.h"
#include "host/input/Input.h"
#include "platform/channel/HostActivity.h"

namespace orvane {
namespace {

struct Price {
  std::string_view productId;
  int fen;
};

// In fen, so 600 is 6 yuan. Payment refuses a product that has no row here.
constexpr Price kPrices[] = {
    {"com.orvane.giftpack1_1", 100},  {"com.orvane.giftpack1_6", 600},    {"com.orvane.giftpack1_10", 1000},
    {"com.orvane.coin_6", 600},       {"com.orvane.coin_30", 3000},       {"com.orvane.coin_68", 6800},
    {"com.orvane.coin_128", 12800},   {"com.orvane.coin_328", 32800},     {"com.orvane._piggybank_3", 300},
    {"com.orvane._piggybank_6", 600}, {"com.orvane._piggybank_12", 1200},
};

constexpr int kRateQueryCode = 100;

void Note(const std::string& line) { Console::Info("[ChannelSDK] AndroidSDK " + line); }

void NoteAndCall(const std::string& method) {
  Note(method);
  HostActivity::Get().Call(method);
}

std::string TextOf(bool value) { return value ? "True" : "False"; }

}  // namespace

void AndroidSDK::Update(float) {
  if (Input::WasKeyPressed(Input::kBackKey)) ExitApplication();
}

void AndroidSDK::ExitApplication() { HostActivity::Get().Call("quitGame"); }

void AndroidSDK::InitSDK(Completion done) {
  // Stored before the host is called, so that even an immediate answer finds it.
  m_OnInit = std::move(done);
  NoteAndCall("initSDK");
}

void AndroidSDK::OnInitSDKSucceed(const std::string& channelName) {
  Note("OnInitSDKSucceed: " + channelName);
  m_ChannelName = channelName;
  // Once per request: a stray or repeated answer would start a login that nobody asked for.
  if (m_OnInit) {
    // The exchange empties the member before the completion runs, so a repeated answer finds
    // nothing, and a new request made by the completion is not wiped. The text "false" means
    // failure; other texts count as success.
    Run(std::exchange(m_OnInit, {}), channelName != "false");
  } else {
    Note("OnInitSDKSucceed 没有待处理的初始化请求，不再回调");
  }
  Note("OnInitSDKSucceed InitCanRate");
  // Asked after every answer, including a failed one or one without a waiting request.
  InitCanRate();
}

void AndroidSDK::Login(Completion done) {
  m_OnLogin = std::move(done);
  NoteAndCall("startLogin");
}

void AndroidSDK::OnLoginSuccess(const std::string&) {
  Note("OnLoginSuccess");
  if (!m_OnLogin) return Note("OnLoginSuccess 没有待处理的登录请求，已忽略");
  // The advert and video setup waits for a login that was asked for; a stray success has already
  // returned above.
  HostActivity::Get().Call("initAdSDK");
  HostActivity::Get().Call("initVideo");
  Run(std::exchange(m_OnLogin, {}), true);
}

void AndroidSDK::OnLoginFail(const std::string& reason) {
  Note("OnLoginFail:" + reason);
  if (!m_OnLogin) return Note("OnLoginFail 没有待处理的登录请求，已忽略");
  Run(std::exchange(m_OnLogin, {}), false);
}

void AndroidSDK::Payment(const std::string& productId, Completion done) {
  const auto found = std::ranges::find(kPrices, productId, &Price::productId);
  // An unknown product fails at once, before m_OnPay is touched, so a payment still waiting keeps
  // its completion.
  if (found == std::end(kPrices)) {
    Console::Error("[ChannelSDK] AndroidSDK 商品没有价格：" + productId);
    return done(false);
  }
  m_OnPay = std::move(done);
  // The host gets the price as text in fen: "600" for com.orvane.coin_6.
  const std::string price = std::to_string(found->fen);
  Note("startPurchase：" + productId + " " + price);
  HostActivity::Get().Call("startPurchase", {productId, price, "金币x" + price, "购买金币", ""});
}

void AndroidSDK::OnPayCallBack(const std::string& text) {
  Note("OnPayCallBack:" + text);
  Run(m_OnPay, IsPaid(text));
}

void AndroidSDK::ShowRewardedVideoAd(Completion done) {
  m_OnVideoFinish = std::move(done);
  NoteAndCall("showVideo");
}

void AndroidSDK::VideoFinishCallBack(const std::string& text) {
  Note("VideoFinishCallBack:" + text);
  // Only the exact text "1" counts as a finished video; an empty text is a failure.
  Run(m_OnVideoFinish, text == "1");
}

void AndroidSDK::ShowComment(Completion) { NoteAndCall("rateToStore"); }

void AndroidSDK::InitCanRate() {
  Note("InitCanRate");
  HostActivity::Get().Call("isCanRate", {kRateQueryCode});
}

void AndroidSDK::OnCanRateCallBack(const std::string& text) {
  Note("OnCanRateCall:" + text);
  // Compares the whole text without regard to case: "True" passes, "true " with a trailing space
  // does not. The parameter is unsigned because std::tolower is undefined for negative values
  // other than EOF.
  m_CanRate =
      std::ranges::equal(text, std::string_view("true"), {}, [](unsigned char c) { return std::tolower(c); });
  Note("OnCanRateCallBack:" + TextOf(m_CanRate));
}

// Returns the last answer stored by OnCanRateCallBack without asking the host again.
bool AndroidSDK::GetCanRate() {
  Note("GetCanRate:" + TextOf(m_CanRate));
  return m_CanRate;
}

}  // namespace orvane
