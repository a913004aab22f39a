/** What an uncaught error leaves on screen; only a reload leaves it. */
export default function LayarGalat() {
  return (
    <div class="fixed inset-0">
      <p class="absolute inset-x-0 bottom-[45%] text-center text-[1.5em]">Error | Uncaught Client Exception</p>
    </div>
  );
}
