// The process service: restarting the program.
import { invoke } from "../jembatan";

export function mulaiUlangAplikasi(): Promise<null> {
  return invoke("app.restart");
}
