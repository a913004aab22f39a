document.getElementById("akar").textContent = "Halo \u00e9 ?? \\ \"";
