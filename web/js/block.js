// The level block a new player gets ("Neu"), kept in this browser. The
// game takes the choice once it shows its first picture, which comes
// before any input, so that a choice made while it loads counts too.
import {callWithText} from "./game.js";
import {ask} from "./messages.js";

const choice = document.getElementById("block");
let given = choice.options[0].value;  // the game's own block, until it takes another
let pictureShown = false;

export function startBlockChoice() {
  try { choice.value = localStorage.getItem("zomperix-block") || given; } catch (e) {}
  choice.addEventListener("change", giveBlock);
}

// At the game's first picture.
export function blockChoiceTaken() {
  pictureShown = true;
  giveBlock();
}

// Kept only when the game took it; a name it refuses leaves the block
// new players get, and the choice shown, as they were.
function giveBlock() {
  if (!pictureShown) return;  // taken at the first picture
  const name = choice.value;
  const problem = callWithText(Module, Module._zx_new_player_block, name);
  if (!problem) given = name;
  choice.value = given;
  try { localStorage.setItem("zomperix-block", given); } catch (e) {}
  if (problem) {
    ask(problem + "\n\nNew players get " + given + ". · Neue Spieler bekommen " + given + ".", "OK", null,
        function () {});
  }
}
