// Permission of the notification service.
import { invoke } from "../jembatan";

export function izinNotifikasiDiberikan(): Promise<boolean> {
  return invoke("notification.is_permission_granted");
}

export function mintaIzinNotifikasi(): Promise<"granted" | "denied"> {
  return invoke("notification.request_permission");
}
