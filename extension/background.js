// Sends a link to Vorn Downloader through native messaging: the toolbar button sends the page, the
// context menu a link or the page. One source for Firefox (`browser`, promises) and Chromium-family
// browsers (`chrome`, promises in Manifest V3).
const api = globalThis.browser ?? globalThis.chrome;
const HOST = "vornapps.vevaroziduraro";
const MENU_LINK = "vorn-send-link";
const MENU_PAGE = "vorn-send-page";

function isWebLink(url) {
  try {
    const u = new URL(url);
    return u.protocol === "http:" || u.protocol === "https:";
  } catch {
    return false;
  }
}

// A short mark on the button for the tab it was pressed in, with the reason in its tooltip.
async function tell(tabId, ok, reason) {
  if (tabId === undefined || tabId < 0) return;
  await api.action.setBadgeBackgroundColor({ tabId, color: ok ? "#2f9e5b" : "#d64545" });
  await api.action.setBadgeText({ tabId, text: ok ? "\u2713" : "!" });
  await api.action.setTitle({ tabId, title: ok ? "Sent to Vorn Downloader" : reason });
  setTimeout(() => {
    api.action.setBadgeText({ tabId, text: "" });
    api.action.setTitle({ tabId, title: "Send this page to Vorn Downloader" });
  }, 4000);
}

async function send(url, tabId) {
  if (!isWebLink(url)) {
    await tell(tabId, false, "Only web links (http or https) can be sent to Vorn Downloader.");
    return;
  }
  try {
    const reply = await api.runtime.sendNativeMessage(HOST, { url });
    if (reply && reply.ok) await tell(tabId, true);
    else await tell(tabId, false, (reply && reply.error) || "Vorn Downloader did not take the link.");
  } catch (e) {
    await tell(tabId, false, "Vorn Downloader could not be reached: is it installed? (" + e.message + ")");
  }
}

api.runtime.onInstalled.addListener(() => {
  api.contextMenus.create({ id: MENU_LINK, title: "Download link with Vorn Downloader", contexts: ["link"] });
  api.contextMenus.create({ id: MENU_PAGE, title: "Download this page with Vorn Downloader", contexts: ["page"] });
});

api.contextMenus.onClicked.addListener((info, tab) => {
  const url = info.menuItemId === MENU_LINK ? info.linkUrl : info.pageUrl;
  send(url, tab && tab.id);
});

api.action.onClicked.addListener((tab) => send(tab.url, tab.id));
