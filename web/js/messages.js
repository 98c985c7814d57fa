// What the page says: a message over the stage (an error, or a note),
// and its questions in a dialog.
const canvas = document.getElementById("screen");
const box = document.getElementById("message");
const loading = document.getElementById("loading");
const dialog = document.getElementById("confirm");
const yesButton = document.getElementById("confirm-yes"), noButton = document.getElementById("confirm-no");

export function show(text, isNote) {
  box.textContent = text;
  box.className = isNote ? "note" : "";
  box.style.display = "block";
  loading.style.display = "none";
}

// The message in place of the picture.
export function stop(text, isNote) {
  canvas.style.display = "none";
  show(text, isNote);
}

// A question with two answers, or with no = null a message to close;
// then(true) when it was answered yes.
export function ask(text, yes, no, then) {
  dialog.querySelector(".text").textContent = text;
  yesButton.textContent = yes;
  noButton.textContent = no || "";
  noButton.style.display = no ? "" : "none";
  dialog.onclose = function () { then(dialog.returnValue === "yes"); };
  dialog.returnValue = "";
  dialog.showModal();
}
