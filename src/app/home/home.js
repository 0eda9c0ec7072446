// Builds the home page from the catalogue and talks to the program through its bridge
// object "kelvora" (exit, switchFunction, getconfig, Agreement).
"use strict";

let bridge = null;
const waiting = []; // choices made before the bridge was connected

function call(action) {
  if (bridge) action(bridge);
  else waiting.push(action);
}

function choose(page) {
  call(b => b.switchFunction(String(page)));
}

function card(screen) {
  const button = document.createElement("button");
  button.type = "button";
  button.className = "card";
  button.dataset.page = screen.page;
  button.title = screen.name;
  const picture = document.createElement("img");
  picture.src = "thumbnails/" + screen.page + ".png";
  picture.alt = "";
  picture.width = 150;
  const caption = document.createElement("span");
  caption.textContent = screen.name;
  button.append(picture, caption);
  button.addEventListener("click", () => choose(screen.page));
  return button;
}

function build() {
  const main = document.getElementById("catalogue");
  for (const group of KELVORA_CATALOGUE) {
    const section = document.createElement("section");
    const title = document.createElement("h2");
    title.textContent = group.app;
    const grid = document.createElement("div");
    grid.className = "grid";
    grid.append(...group.screens.map(card));
    section.append(title, grid);
    main.append(section);
  }
  document.getElementById("exit").addEventListener("click", () => call(b => b.exit()));
  // The first screen has the keyboard: Enter chooses it. The page stays at its top: focusing
  // scrolls by default, and with the thumbnails not yet loaded that left the first heading
  // and part of the first row above the view.
  const first = main.querySelector(".card");
  if (first) first.focus({ preventScroll: true });
}

function connect() {
  const state = document.getElementById("bridge-state");
  if (typeof QWebChannel === "undefined" || typeof qt === "undefined") {
    state.textContent = "未在 Kelvora 中打开";
    return;
  }
  new QWebChannel(qt.webChannelTransport, channel => {
    bridge = channel.objects.kelvora;
    bridge.Agreement(agreed => {
      state.textContent = agreed ? "" : "未同意使用协议";
    });
    while (waiting.length) waiting.shift()(bridge);
  });
}

document.addEventListener("DOMContentLoaded", () => {
  build();
  connect();
});
